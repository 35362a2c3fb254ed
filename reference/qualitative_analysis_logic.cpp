#include "reference/qualitative_analysis_logic.h"

#include "base/numbers.h"
#include "chemcore/bel_line_breaks.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"

namespace {

constexpr std::size_t kPageBufferSize = 9998;
constexpr std::size_t kPageWriteLength = 9996;
constexpr std::size_t kCellLength = 7;
constexpr int kCellSize = 24;
constexpr int kFirstColumnWidth = 34;
constexpr int kColumnOrigin = 10;

// "a  b" gives "a", "", "b".
std::vector<std::string> SplitOnSingleBlanks(const std::string& line) {
  std::vector<std::string> fields(1);
  for (const char c : line) {
    if (c == ' ') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

}  // namespace

std::string QualAnalysisPageFileName(int languageCode) {
  return languageCode == kLanguageEnglish ? "dats\\datfiles\\atomdata\\enunorg1.dat"
                                          : "dats\\datfiles\\atomdata\\nounorg1.dat";
}

QualAnalysisPages LoadQualAnalysisPages(const std::filesystem::path& path) {
  QualAnalysisPages pages;
  const auto lines = ReadListFileLines(path, kPageBufferSize, pages.size());
  if (!lines) return pages;
  for (std::size_t k = 0; k < pages.size() && k < lines->size(); ++k) pages[k] = ShowBelAsLineBreaks((*lines)[k], 9997);
  return pages;
}

std::string QualAnalysisPagesFileText(const QualAnalysisPages& pages) {
  std::string text;
  for (const std::string& page : pages) {
    text += StoreLineBreaksAsBel(page, kPageWriteLength);
    text += '\n';
  }
  return text;
}

SolubilityTable LoadSolubilityTable(const std::filesystem::path& path, int languageCode) {
  SolubilityTable table;
  const auto lines = ReadListFileLines(path, kListFileBufferSize);
  if (!lines) return table;
  const int textSection = languageCode == kLanguageEnglish ? 2 : 3;
  int section = 0, row = 0;
  for (const std::string& line : *lines) {
    if (!line.empty() && line[0] == '\\') {
      ++section;
      continue;
    }
    if (section == 1 && row < kSolubilityRows) {
      const std::vector<std::string> fields = SplitOnSingleBlanks(line);
      for (std::size_t column = 0; column < fields.size() && column < kSolubilityColumns; ++column)
        table.cells[static_cast<std::size_t>(row)][column] = fields[column].substr(0, kCellLength);
      ++row;
    } else if (section == textSection && table.texts.size() < kSolubilityTexts) {
      table.texts.push_back(line);
    }
  }
  return table;
}

std::string SolubilityCellInfo(const SolubilityTable& table, int x, int y) {
  if (x < 0 || y < 0) return {};
  const int column = x < kFirstColumnWidth ? 0 : (x - kColumnOrigin) / kCellSize;
  const int row = y / kCellSize;
  if (column >= kSolubilityColumns || row >= kSolubilityRows) return {};
  const std::string& cell = table.cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  std::string info;
  for (std::size_t pair = 0; pair < 3; ++pair) {
    const int number = 2 * pair < cell.size() ? AtoI(cell.substr(2 * pair, 2)) : 0;
    if (number >= 1 && number <= static_cast<int>(table.texts.size())) info += table.texts[static_cast<std::size_t>(number) - 1] + "\r\n";
  }
  return info;
}
