// One chemical of the database as held in memory, and the rules for writing it: 200 text slots (slot n + 1
// is field line n of the record; slot 198 the last field line), the data sheet of the record's line 198, and
// the derived slots (formula mass, normalised formula, element formula) recomputed at every write.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kChemSlotCount = 200;
inline constexpr int kFirstFieldSlot = 2;
inline constexpr int kLastFieldSlot = 198;
inline constexpr std::size_t kMaxFieldLength = 48;
inline constexpr std::size_t kMaxDataLineLength = 3997;  // a data-file line with its line feed
inline constexpr std::size_t kDataSheetMax = 3997;

// Slots the program reads or writes by number.
namespace chem_slot {
inline constexpr int kName = 3, kAltName = 4, kCas = 5, kEnglishName = 7, kFormula = 8, kFurtherName = 9,
                     kFormulaMass = 10, kNormalisedFormula = 11, kElementFormula = 39, kEnvironmentHazard = 169,
                     kHealthHazard = 170, kFireHazard = 171;
}

// A choice of slots by number.
using ChemSlotSet = std::bitset<kChemSlotCount>;

struct ChemRecord {
  std::array<std::string, kChemSlotCount> slots;
  std::string dataSheet;  // as shown: line breaks CR LF

  void Clear();
  // True when no slot and no data sheet holds anything, as in the record a delete of a file's last one leaves.
  bool IsEmpty() const;
};

// The length of a field's text as the user gave it: a text that starts with " \" (the form a write gives a
// leading "\") counts without its blank.
std::size_t GivenFieldLength(std::string_view text);

// Which slots hold names (stored in upper case).
bool IsNameSlot(int slot);

// What a write needs besides the record.
struct ChemWriteOptions {
  std::uint8_t parseType = 3;
  std::uint8_t quiet = 0;
  bool autoFormulaMass = true;
};

// Makes the record ready for writing: field texts cleaned ("\x" becomes " \x", control characters dropped),
// names in upper case, the formula's derived slots 10, 11 and 39 recomputed.
void PrepareRecordForWrite(ChemRecord& record, const ChemWriteOptions& options);

// The data sheet as stored on its line: bytes of 32 and above and TAB kept, LF stored as BEL (so CR LF is
// one BEL), at most 3997 bytes examined, a leading '\' given a blank in front, at most 3996 bytes kept (the
// line with its line feed is read whole). "a\r\nb|" -> "a\x07b|".
std::string EncodeDataSheet(std::string_view sheet);
// False when EncodeDataSheet leaves part of the sheet out.
bool DataSheetFitsItsLine(std::string_view sheet);
// The stored line back: BEL becomes CR LF while the line's length plus the BELs turned so far stays below
// 3997, later ones a lone LF.
std::string DecodeDataSheet(std::string_view line);

// Field lines a rewrite keeps as the file holds them: the lines of `slots`, line ends included.
struct KeptFieldLines {
  ChemSlotSet slots;
  std::array<std::string, kChemSlotCount> lines;  // lines[n] is field line n - 1; empty when the record had none
};

// The 200 lines of a record: "\", slots 2-198, the data sheet line, one empty line; each ends in LF, or in
// CR LF where the record `kept` comes from did. A slot holding a single blank is written empty. The slots
// `kept` names are written as its lines instead.
std::string RecordText(const ChemRecord& record, const KeptFieldLines* kept = nullptr);

// The normalised formula of the parser ("CH3CH2OH" -> "H6C2O"), or nullopt-like empty text when the
// formula does not parse (*ok false); `mass` gets the formula mass summed in double.
std::string NormalisedFormula(std::string formula, const ChemWriteOptions& options, bool* ok, double* mass = nullptr);
// Counts and points taken out, except a run of digits right after '(' or '[': "H6C2O" -> "HCO".
std::string StripFormulaCounts(std::string_view formula);
