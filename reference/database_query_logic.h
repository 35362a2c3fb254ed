// The tagged query of the chemical database: a command word, a blank, then terms joined by '|', each a tag,
// '\' and a value ("s na\ETANOL|mp\-114"). "s" compares text as a substring of the field line, "sk" with the
// whole line; "sf" and "qu" compare normalised formulas with the whole line always.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "reference/database_record_logic.h"

// Result codes; the numbered text is left in LastErrorText where there is one.
enum ChemDbQueryCode : std::uint8_t {
  kQueryOk = 0,
  kQueryBadSlotNumber = 1,
  kQueryValueTooLong = 2,
  kQueryTooManySeparators = 3,
  kQueryAdjacentSeparators = 4,
  kQueryMisplacedBar = 5,
  kQuerySlotTwice = 6,
  kQueryUnknownTag = 7,
  kQueryTooManyEntries = 8,
  kQueryBadFormula = 9,
  kQueryMissingValue = 35,
};

struct QueryEntry {
  int slot;        // 0 for "?": every field line
  int group;       // entries of one tag ("na", "ir") share a group, which counts once
  bool number;     // compared by value within the tolerance
  bool wholeLine;  // compared with the whole line
  std::string value;
  double numberValue = 0.0;
  bool unmatchable = false;  // a number entry whose value is no number
};

struct ChemDbQuery {
  bool wholeLine = false;  // command word "sk"
  std::string keyWord;     // without terms: the word searched on the key line
  std::vector<QueryEntry> entries;
  int groupCount = 0;
};

struct ChemDbQueryResult {
  ChemDbQueryCode code = kQueryOk;
  ChemDbQuery query;
};

// Terms are split on the separators only, so a value may hold blanks; blanks around tags and values are
// dropped. `text` is everything after the command word.
ChemDbQueryResult ParseChemDbQuery(std::string_view command, std::string_view text, const ChemWriteOptions& options);

// Both texts must be plain numbers for a numeric comparison.
bool ReadSearchNumber(std::string_view text, double& value);
