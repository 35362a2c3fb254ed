// What the chemical database dialog's message field says when a search shows the first record because no record
// matched, in the database's language.
#pragma once

#include <string>

// Which button searched: "Søke" (from the first record) or "-->" (on from the record shown).
enum class ChemDbSearchPress { kSearch, kFindNext };

std::string NoMatchStatus(ChemDbSearchPress press, int languageCode);
