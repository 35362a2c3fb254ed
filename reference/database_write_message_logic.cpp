/*
 * Builds the dialog's refusal and failure messages, in Norwegian for write failures and in the
 * database's language for a missing name or a missing record.
 */
#include "reference/database_write_message_logic.h"

#include "base/cp1252_literal.h"
#include "chemcore/language.h"
#include "chemcore/record_list_messages.h"
#include "reference/database_index_logic.h"

std::string ChemDbWriteFailureMessage(const ChemDbWriteResult& result) {
  // A change by another program is said before any write error, with the file's shown path and
  // that the name list was read again.
  if (result.changedElsewhere) {
    return "FILEN ER ENDRET\n\nEt annet program har endret filen:\n"_cp + ShownDataFilePath(result.file) +
           "\n\nPosten du valgte, finnes ikke lenger, og ingenting er skrevet.\nNavnelisten er lest på nytt."_cp;
  }
  // An empty file means the index named no data file for the record, so the index's shown name
  // stands in the message instead.
  if (result.file.empty()) {
    return "SKRIVEFEIL\n\nFilen kunne ikke skrives:\n"_cp + std::string(kShownDatabaseIndexName) +
           "\n\nRegisteret viser ingen datafil for posten."_cp;
  }
  std::string text = "SKRIVEFEIL\n\nFilen kunne ikke skrives:\n" + ShownDataFilePath(result.file);
  // A zero reason adds no explanation line, leaving only the heading and the path.
  if (result.reason != 0) text += "\n\n" + FileErrorReason(result.reason);
  return text;
}

std::string ChemDbNoNameMessage(int languageCode) {
  if (languageCode == kLanguageEnglish)
    return "MISSING NAME\n\nThe name field is empty.\nEnter the record's name before saving!";
  return "MANGLENDE NAVN\n\nNavnefeltet er tomt.\nSkriv inn postens navn før lagring!"_cp;
}

std::string ChemDbNoRecordShownMessage(ChemDbOperation operation, int languageCode) {
  const bool overwrite = operation == ChemDbOperation::kOverwrite;
  if (languageCode == kLanguageEnglish) {
    return std::string("NO RECORD SHOWN\n\nThe fields show no record of the database.\nFind the record to ") +
           (overwrite ? "overwrite!" : "delete!");
  }
  return std::string("INGEN POST VIST\n\nFeltene viser ingen post fra databasen.\nFinn posten som skal ") +
         (overwrite ? "overskrives!" : "slettes!");
}
