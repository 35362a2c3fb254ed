/*
 * Field helpers shared by the electrochemistry and thermochemistry tools: a blank-insensitive
 * number test, blank removal, and the illegal-number text in the current language.
 */
#include "solution/electro_thermo_numbers_logic.h"

#include "chemcore/field_text.h"
#include "chemcore/language.h"
#include "chemcore/text_words.h"

// A field of blanks only counts as empty and passes; otherwise the whole cleaned text must parse.
bool IsEmptyOrNumber(std::string_view text) {
  const std::string cleaned = WithoutBlanks(text);
  return cleaned.empty() || ParseNumberField(cleaned).has_value();
}

std::string WithoutBlanks(std::string_view text) {
  std::string result(text);
  RemoveBlanks(result);
  return result;
}

std::string IllegalNumberMessage() {
  if (LanguageCode == kLanguageEnglish) return "ILLEGAL NUMBER\n\nIllegal number or erroneous\nuse of number field!";
  return "TALLFEIL\n\nTREBIN har registrert ugyldige tall\neller feilaktig bruk av tallfelt!";
}
