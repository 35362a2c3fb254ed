/*
 * Builds the no-match status in English or Norwegian: "No more matches" after find-next, "No
 * match" after a search, with a note when the first record is shown.
 */
#include "reference/database_search_message_logic.h"

#include "base/cp1252_literal.h"
#include "chemcore/language.h"

std::string NoMatchStatus(ChemDbSearchPress press, bool firstShown, int languageCode) {
  const bool next = press == ChemDbSearchPress::kFindNext;
  const bool english = languageCode == kLanguageEnglish;
  std::string text = english ? (next ? "No more matches" : "No match") : (next ? "Ingen flere treff" : "Ingen treff");
  if (firstShown) text += english ? ": showing the first record" : ": viser første post"_cp;
  return text;
}
