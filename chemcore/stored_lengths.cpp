#include "chemcore/stored_lengths.h"

#include "base/cp1252_literal.h"
#include "chemcore/language.h"

bool FitsStoredLengths(const std::vector<std::string>& lines, const std::vector<std::size_t>& lengths) {
  for (std::size_t i = 0; i < lines.size() && i < lengths.size(); ++i)
    if (lines[i].size() > lengths[i]) return false;
  return true;
}

std::string TextTooLongMessage(const std::string& english, const std::string& norwegian) {
  if (LanguageCode == kLanguageEnglish) return "TEXT TOO LONG\n\nAt most " + english;
  return std::string("FOR LANG TEKST\n\nHøyst "_cp) + norwegian;
}

std::string FieldTooLongMessage(std::size_t length) {
  const std::string count = std::to_string(length);
  return TextTooLongMessage(count + " characters in a field!", count + " tegn i et felt!");
}

std::function<std::string(const std::vector<std::string>&)> StoredEquationLengthCheck(std::size_t length) {
  return [length](const std::vector<std::string>& fields) -> std::string {
    if (FitsStoredLengths(fields, {length})) return {};
    const std::string count = std::to_string(length);
    return TextTooLongMessage(count + " characters in a stored equation!", count + " tegn i en lagret ligning!");
  };
}
