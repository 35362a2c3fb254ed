#include "molview/pdb_reader_logic.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/cp1252.h"
#include "base/numbers.h"
#include "chemcore/language.h"
#include "molview/pdb_file_lines_logic.h"

namespace {

constexpr std::size_t kCaptionLimit = 252;
constexpr std::size_t kInfoLineLimit = 96;
constexpr std::size_t kInfoTextLimit = 1000;
constexpr std::size_t kStatisticsLimit = 952;
// Larger coordinates read as 0: a centred atom then stays within float range after any turn (its distance
// from the centre is at most the square root of 3 times this).
constexpr double kCoordinateLimit = 1.0e38;
// The coordinate columns hold steps of 0.001; an extent below half a step cannot come from two different
// written positions and is scaled like an extent of 0.
constexpr double kSmallestScaledExtent = 0.0005;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The number a field of at most 8 characters starts with, as StrToD reads it. The usual shape (blanks, a sign,
// digits around one point) is read at once and exactly: an integer of at most 8 digits divided by an exact
// power of ten rounds as strtod rounds. A number with an exponent goes to StrToD.
double FieldNumber(std::string_view field) {
  static constexpr double kPowersOfTen[] = {1, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8};
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;  // the other blanks are below 32 and end a line
  const bool negative = i < field.size() && field[i] == '-';
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) ++i;
  std::uint32_t digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (; i < field.size(); ++i) {
    const char c = field[i];
    if (c >= '0' && c <= '9') {
      digits = digits * 10 + static_cast<std::uint32_t>(c - '0');
      ++count;
      decimals += point ? 1 : 0;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (count == 0) return 0;
  if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) return StrToD(field);
  const double value = digits / kPowersOfTen[decimals];
  return negative ? -value : value;
}

// The number at the start of columns first..first+7 (1-based), 0 for an empty, non-finite or too large field.
float Coordinate(std::string_view line, std::size_t first) {
  if (line.size() < first) return 0;
  const double value = FieldNumber(line.substr(first - 1, 8));
  return std::isfinite(value) && std::fabs(value) <= kCoordinateLimit ? static_cast<float>(value) : 0.0f;
}

int ElementIndex(const std::string& symbol, std::span<const ViewerElement> elements) {
  for (std::size_t i = 0; i < elements.size(); ++i)
    if (elements[i].symbol == symbol) return static_cast<int>(i);
  return 0;
}

void SetCaptionAndFolder(std::string_view path, std::string_view captionBase, MoleculeData& molecule) {
  if (path.empty() || path.size() >= kCaptionLimit) return;
  const std::string_view visible = path.substr(
      0, static_cast<std::size_t>(std::find_if(path.begin(), path.end(), [](unsigned char c) { return c < 32; }) -
                                  path.begin()));
  const std::size_t separator = visible.find_last_of("\\/");
  const std::size_t nameStart = separator == std::string_view::npos ? 0 : separator + 1;
  molecule.pdbFolder = std::string(visible.substr(0, nameStart));
  molecule.caption = std::string(captionBase) + " - ";
  const std::size_t room =
      molecule.caption.size() < kCaptionLimit - 1 ? kCaptionLimit - 1 - molecule.caption.size() : 0;
  molecule.caption += Utf8ToCp1252(path.substr(nameStart)).substr(0, room);  // the file system's names are UTF-8
  molecule.captionPending = true;
}

struct Extent {
  float min[3]{}, max[3]{};
  bool any = false;
  void Add(const float (&p)[3]) {
    for (int i = 0; i < 3; ++i) {
      min[i] = any ? std::min(min[i], p[i]) : p[i];
      max[i] = any ? std::max(max[i], p[i]) : p[i];
    }
    any = true;
  }
  double Largest() const {
    return std::max({double{max[0]} - min[0], double{max[1]} - min[1], double{max[2]} - min[2]});
  }
  float Middle(int axis) const { return static_cast<float>(min[axis] / 2.0 + max[axis] / 2.0); }
};

void ReadAtom(const std::string& line, std::span<const ViewerElement> elements, Extent& extent,
              MoleculeData& molecule) {
  const float position[3]{Coordinate(line, 31), Coordinate(line, 39), -Coordinate(line, 47)};
  extent.Add(position);
  const int element = ElementIndex(AtomElementSymbol(line), elements);
  if (!elements.empty()) ++molecule.elementCounts[static_cast<std::size_t>(element)];
  ++molecule.atomRecordCount;
  if (molecule.atoms.size() < static_cast<std::size_t>(kMaxKeptAtoms))
    molecule.atoms.push_back({position[0], position[1], position[2], element});
}

void AddInfoLine(std::string line, std::string& infoText) {
  if (line.size() > kInfoLineLimit) line.resize(kInfoLineLimit);
  line += "\r\n";
  if (infoText.size() + line.size() < kInfoTextLimit) infoText += line;
}

void ReadRecords(PdbFileLines& lines, std::span<const ViewerElement> elements, Extent& extent,
                 MoleculeData& molecule) {
  std::string line;
  while (lines.Next(line)) {
    const std::string_view name = std::string_view(line).substr(0, 8);
    const auto holds = [name](std::string_view word) { return name.find(word) != std::string_view::npos; };
    if (holds("COMPND") || holds("REMARK") || holds("AUTHOR"))
      AddInfoLine(line, molecule.infoText);
    else if (holds("ATOM") || holds("HETATM"))
      ReadAtom(line, elements, extent, molecule);
  }
}

float FittingScale(const Extent& extent, std::size_t keptAtoms) {
  const double largest = extent.Largest();
  if (keptAtoms < 2 || !(largest >= kSmallestScaledExtent)) return 100;
  return static_cast<float>(largest > 0.5 ? 200 / (largest + 0.5) : 200 / largest);
}

std::string StatisticsText(const MoleculeData& molecule, std::span<const ViewerElement> elements) {
  std::string text;
  for (std::size_t i = 0; i < molecule.elementCounts.size() && text.size() < kStatisticsLimit; ++i) {
    if (molecule.elementCounts[i] <= 0) continue;
    text += elements[i].symbol + " = " + std::to_string(molecule.elementCounts[i]) + "  (" + elements[i].name + ")\r\n";
  }
  const int total = molecule.atoms.size() >= 2500 ? molecule.atomRecordCount : static_cast<int>(molecule.atoms.size());
  return text + "TOTAL = " + std::to_string(total);
}

}  // namespace

std::string PdbFileTooLargeMessage(std::string_view shownPath, int languageCode) {
  const std::string limit = std::to_string(kPdbFileMegabyteLimit) + " MB.";
  if (languageCode == kLanguageNorwegian)
    return "FOR STOR FIL\n\nFilen er for stor til \xE5 v\xE6re en PDB-fil:\n" + std::string(shownPath) +
           "\n\nFramviseren leser filer p\xE5 opptil " + limit;
  return "FILE TOO LARGE\n\nThe file is too large to be a PDB file:\n" + std::string(shownPath) +
         "\n\nThe viewer reads files of up to " + limit;
}

std::string AtomElementSymbol(std::string_view line) {
  const auto at = [line](std::size_t column) { return column <= line.size() ? line[column - 1] : ' '; };
  const char a = at(77), b = at(78);
  if (IsLetter(a) && IsLetter(b)) return {Upper(a), Lower(b)};
  if (IsLetter(a) != IsLetter(b) && (a == ' ' || b == ' ')) return {Upper(IsLetter(a) ? a : b)};
  const char first = at(13), second = at(14);
  if (IsLetter(first) && IsLetter(second)) return {first, Lower(second)};
  if (IsLetter(second)) return {second};
  return {};
}

PdbFileRead ReadPdbFile(std::string_view path, std::string_view captionBase, std::span<const ViewerElement> elements,
                        MoleculeData& molecule) {
  PdbFileLines lines(std::string(path), kPdbFileByteLimit);
  if (lines.TooLarge()) return PdbFileRead::kTooLarge;
  SetCaptionAndFolder(path, captionBase, molecule);
  molecule.atoms.clear();
  molecule.atomRecordCount = 0;
  molecule.elementCounts.assign(elements.size(), 0);
  molecule.infoText.clear();

  Extent extent;
  ReadRecords(lines, elements, extent, molecule);

  molecule.viewScale = molecule.baseViewScale = FittingScale(extent, molecule.atoms.size());
  if (extent.any) {
    for (MoleculeAtom& atom : molecule.atoms) {
      atom.x -= extent.Middle(0);
      atom.y -= extent.Middle(1);
      atom.z -= extent.Middle(2);
    }
  }
  molecule.rotationY = molecule.rotationX = 0;
  molecule.statisticsText = StatisticsText(molecule, elements);
  return PdbFileRead::kRead;
}
