#include "reference/database_search_message_logic.h"

#include "base/cp1252_literal.h"
#include "chemcore/language.h"

std::string NoMatchStatus(ChemDbSearchPress press, int languageCode) {
  const bool next = press == ChemDbSearchPress::kFindNext;
  if (languageCode == kLanguageEnglish)
    return next ? "No more matches: showing the first record" : "No match: showing the first record";
  return next ? "Ingen flere treff: viser første post"_cp : "Ingen treff: viser første post"_cp;
}
