#include "solution/electro_thermo_numbers_logic.h"

#include "chemcore/language.h"
#include "chemcore/number_parser.h"
#include "chemcore/text_words.h"

std::optional<double> NumberFieldValue(std::string_view text) {
  std::string number(text), cleaned;
  char next = 0;
  NumberTypeClass typeClass = 1;
  int position = 0;
  double value = 0.0;
  if (ParseNumber(number, cleaned, kNumberWholeText, kNumberDoubleLimits, next, typeClass, position, value) !=
      kNumberValid)
    return std::nullopt;
  return value;
}

bool IsEmptyOrNumber(std::string_view text) {
  const std::string cleaned = WithoutBlanks(text);
  return cleaned.empty() || NumberFieldValue(cleaned).has_value();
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
