/*
 * Prepares a chemical record for writing and turns it into the text of its 200 file lines.
 * PrepareRecordForWrite cleans the field slots and upper-cases the names. It then recomputes the
 * formula mass, normalised formula and element formula from slot 8 through the formula parser.
 * RecordText writes the separator, slots 2 to 198, the encoded data sheet and an empty line. It
 * takes the line end and any kept lines from the record being replaced. The data sheet goes
 * through the same BEL encoding in EncodeDataSheet, DataSheetFitsItsLine and DecodeDataSheet.
 */
#include "reference/database_record_logic.h"

#include <algorithm>

#include "base/numbers.h"
#include "chemcore/bel_line_breaks.h"
#include "chemcore/formula_mass.h"
#include "chemcore/formula_parser.h"
#include "chemcore/result_texts.h"
#include "chemcore/text_case.h"

namespace {

// A field line keeps at most its first 51 bytes; with the blank added before a leading '\' the
// text is at most 50 bytes.
constexpr std::size_t kSlotExamined = 51;

// A single blank counts as no text, so such a formula is not parsed and such a name is not
// case-changed.
bool IsBlankOrEmpty(const std::string& text) { return text.empty() || text == " "; }

// "\x" -> " \x" (the first 49 characters after the blank), bytes below 32 dropped from the first 51.
void CleanFieldText(std::string& text) {
  std::string clean;
  const std::size_t examined = std::min(text.size(), kSlotExamined);
  for (std::size_t i = 0; i < examined; ++i) {
    if (static_cast<unsigned char>(text[i]) >= 32) clean += text[i];
  }
  // Control bytes are dropped first, so a '\' that only follows them also gets the blank; the 49
  // kept bytes plus the blank make 50.
  if (!clean.empty() && clean.front() == '\\') clean = " " + clean.substr(0, 49);
  text = std::move(clean);
}

// A kept line as it stands, with a line feed when it has none (a last line of the file, or no line); a piece
// of a longer line stays as it is, so that the line goes on after it.
std::string KeptLine(const std::string& line, std::string_view lineEnd) {
  // An empty line (the record had no such line) becomes just the line end; a line of 3997 bytes or
  // more without a line feed is a piece the reader cut, and a line end added there would split the
  // file's line.
  if (line.empty() || (line.back() != '\n' && line.size() < kMaxDataLineLength)) return line + std::string(lineEnd);
  return line;
}

// The line end of the record a write replaces, as its first whole line has it: CR LF or LF.
std::string_view LineEndOf(const KeptFieldLines* kept) {
  if (kept) {
    for (const std::string& line : kept->lines)
      if (!line.empty() && line.back() == '\n') return line.size() > 1 && line[line.size() - 2] == '\r' ? "\r\n" : "\n";
  }
  return "\n";
}

// The first `examined` bytes of the sheet as stored, whatever their length.
std::string StoredSheetLine(std::string_view sheet, std::size_t examined) {
  std::string line = StoreLineBreaksAsBel(sheet, examined);
  // The same blank CleanFieldText gives a field that starts with '\'.
  if (!line.empty() && line.front() == '\\') line.insert(line.begin(), ' ');
  return line;
}

}  // namespace

void ChemRecord::Clear() {
  for (auto& slot : slots) slot.clear();
  dataSheet.clear();
}

bool ChemRecord::IsEmpty() const {
  // Slots 0, 1 and 199, which RecordText never writes, count too.
  return dataSheet.empty() && std::ranges::all_of(slots, [](const std::string& slot) { return slot.empty(); });
}

std::size_t GivenFieldLength(std::string_view text) {
  // " \abc" counts 4: the blank a write put in front of the backslash is not the user's.
  return text.starts_with(" \\") ? text.size() - 1 : text.size();
}

bool IsNameSlot(int slot) {
  return slot == chem_slot::kName || slot == chem_slot::kAltName || slot == chem_slot::kEnglishName ||
         slot == chem_slot::kFurtherName;
}

std::string NormalisedFormula(std::string formula, const ChemWriteOptions& options, bool* ok, double* mass) {
  FormulaCounts counts{};
  IsotopeFlags flags{};
  FormulaResultKind kind = 0;
  float charge = 0.0f;
  float value = 0.0f;
  // Any positive parser result counts as a parse; the mass is computed from the counts even when
  // it is not, but the returned text is then empty.
  const float result = ParseFormula(counts, 0, formula, flags, options.quiet, options.parseType, kind, charge, value);
  *ok = result > 0.0f;
  if (mass) *mass = ParsedFormulaMass(counts, options.parseType, kind, charge, result);
  if (!*ok) return {};
  std::string text;
  FormatComposition(counts, text, flags, kCompactFormula);
  return text;
}

std::string StripFormulaCounts(std::string_view formula) {
  std::string stripped;
  bool afterBracket = false;
  for (const char c : formula) {
    const bool digit = c >= '0' && c <= '9';
    // A digit leaves afterBracket set, so a whole run after '(' or '[' survives: "C2(13C)H4"
    // becomes "C(13C)H".
    if (digit && afterBracket) {
      stripped += c;
      continue;
    }
    afterBracket = c == '(' || c == '[';
    // Points are dropped along with the counts.
    if (!digit && c != '.') stripped += c;
  }
  return stripped;
}

void PrepareRecordForWrite(ChemRecord& record, const ChemWriteOptions& options) {
  for (int slot = kFirstFieldSlot; slot <= kLastFieldSlot; ++slot) CleanFieldText(record.slots[slot]);
  for (int slot : {chem_slot::kName, chem_slot::kAltName, chem_slot::kEnglishName, chem_slot::kFurtherName}) {
    if (!IsBlankOrEmpty(record.slots[slot])) ChangeCase(record.slots[slot], 0);
  }
  auto& mass = record.slots[chem_slot::kFormulaMass];
  auto& normalised = record.slots[chem_slot::kNormalisedFormula];
  auto& elements = record.slots[chem_slot::kElementFormula];
  bool ok = false;
  double result = 0.0;
  std::string compact;
  if (!IsBlankOrEmpty(record.slots[chem_slot::kFormula])) {
    compact = NormalisedFormula(record.slots[chem_slot::kFormula], options, &ok, &result);
  }
  if (!ok) {
    // With autoFormulaMass off the mass slot keeps what the user typed; the two formula slots are
    // cleared whatever the option.
    if (options.autoFormulaMass) mass.clear();
    normalised.clear();
    elements.clear();
    return;
  }
  if (options.autoFormulaMass) mass = FormatPrintf("%f", result);
  // A text of 50 bytes or more leaves the slot empty instead of being cut.
  normalised = compact.size() < 50 ? compact : std::string();
  const std::string stripped = StripFormulaCounts(compact);
  elements = stripped.size() < 50 ? stripped : std::string();
}

std::string EncodeDataSheet(std::string_view sheet) {
  std::string line = StoredSheetLine(sheet, kDataSheetMax);
  // One byte below the line limit leaves room for the line feed, so the line is read whole.
  line.resize(std::min(line.size(), kMaxDataLineLength - 1));
  return line;
}

bool DataSheetFitsItsLine(std::string_view sheet) {
  // Encoding with no cap differs from the capped form only when bytes past the limit were lost.
  return StoredSheetLine(sheet, sheet.size()) == EncodeDataSheet(sheet);
}

std::string DecodeDataSheet(std::string_view line) { return ShowBelAsLineBreaks(line, kDataSheetMax); }

std::string RecordText(const ChemRecord& record, const KeptFieldLines* kept) {
  const std::string_view lineEnd = LineEndOf(kept);
  // Lines: the "\" separator, 197 field lines, the data sheet and an empty line, 200 in all.
  std::string text = "\\";
  text += lineEnd;
  for (int slot = kFirstFieldSlot; slot <= kLastFieldSlot; ++slot) {
    if (kept && kept->slots[slot]) {
      text += KeptLine(kept->lines[slot], lineEnd);
      continue;
    }
    // A single blank, the empty mark, is written as an empty line.
    if (record.slots[slot] != " ") text += record.slots[slot];
    text += lineEnd;
  }
  text += EncodeDataSheet(record.dataSheet);
  text += lineEnd;
  text += lineEnd;
  return text;
}
