// What the chemical database dialog's message field says when no record matched a search, in the database's
// language: that the first record is shown in its place, or only that nothing matched when there is none to show.
#pragma once

#include <string>

// Which button searched: "Søke" (from the first record) or "-->" (on from the record shown).
enum class ChemDbSearchPress { kSearch, kFindNext };

std::string NoMatchStatus(ChemDbSearchPress press, bool firstShown, int languageCode);
