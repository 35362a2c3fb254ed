/*
 * Builds the two messages shown for a line too long to be read whole, in English or Norwegian. The
 * line number, the quoted key or file name and the read limit are spliced into the text.
 */
#include "chemcore/cut_record_line_message.h"

#include "base/cp1252_literal.h"

std::string CutRecordLineMessage(std::string_view key, int line, std::size_t longestWholeLine) {
  const std::string number = std::to_string(line), quoted = "\"" + std::string(key) + "\"";
  const std::string limit = std::to_string(longestWholeLine);
  if (LanguageCode == kLanguageEnglish) {
    return "LINE TOO LONG\n\n" + (line == 0 ? "The separator line before " : "Line " + number + " of ") + quoted +
           " is longer in the file\nthan the " + limit +
           " characters that are read whole.\nWhat follows it is shown in the wrong fields,\nso the record cannot "
           "be saved; it can be deleted.";
  }
  return "FOR LANG LINJE\n\n" + (line == 0 ? "Skillelinjen foran " : "Linje " + number + " i ") + quoted +
         " er lengre i filen\nenn de " + limit + " tegnene som leses hele.\n" +
         "Det som følger, vises i feil felt,\n"_cp + "så posten kan ikke lagres; den kan slettes."_cp;
}

// Takes the language as an argument, unlike CutRecordLineMessage, which reads LanguageCode itself.
std::string CutListLineMessage(std::string_view fileName, int line, std::size_t longestWholeLine,
                               int languageCode) {
  const std::string number = std::to_string(line), quoted = "\"" + std::string(fileName) + "\"";
  const std::string limit = std::to_string(longestWholeLine);
  if (languageCode == kLanguageEnglish) {
    return "LINE TOO LONG\n\nLine " + number + " of " + quoted + " is longer\nthan the " + limit +
           " characters that are read whole.\nOnly its beginning is shown,\nso the line cannot be saved; it can be "
           "deleted.";
  }
  return "FOR LANG LINJE\n\nLinje " + number + " i " + quoted + " er lengre\nenn de " + limit +
         " tegnene som leses hele.\nBare begynnelsen vises,\n" + "så linjen kan ikke lagres; den kan slettes."_cp;
}
