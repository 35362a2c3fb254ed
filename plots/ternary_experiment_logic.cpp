#include "plots/ternary_experiment_logic.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

#include "base/numbers.h"
#include "base/paths.h"
#include "chemcore/bel_line_breaks.h"
#include "chemcore/record_list_messages.h"
#include "chemcore/record_list_steps.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPieceChars = 7677;       // a longer line is read as several
constexpr std::size_t kSplineLineLimit = 7580;  // points are appended while the line is shorter
constexpr std::size_t kDataLineTaken = 2558;
constexpr std::size_t kLegendHeld = 255;
constexpr char kBell = 7;

const ListEditorMessages kExperimentListMessages = {
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!",
    "LISTETILF\xD8RINGSFEIL\n\nEtt listeelement m\xE5 v\xE6re merket\nved listetilf\xF8yning!",
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box element!\n\n",
    "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen et navn\nsom fra f\xF8r befinner seg i listen!\n\n",
};

// One line of the file as the reader sees it, with the bytes it came from.
struct FilePiece {
  std::string raw;
  std::string line;
};

bool IsSeparator(const std::string& line) { return !line.empty() && line[0] == '\\'; }

// The file in pieces of at most 7677 characters (CR LF counting as one), as a line reader with that buffer
// reads it; nullopt when the file cannot be opened for update.
std::optional<std::vector<FilePiece>> ReadPieces(const fs::path& path) {
  if (std::FILE* probe = std::fopen(path.c_str(), "r+b")) {
    std::fclose(probe);
  } else {
    return std::nullopt;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::vector<FilePiece> pieces;
  std::size_t i = 0;
  while (i < bytes.size()) {
    FilePiece piece;
    std::size_t count = 0;
    while (i < bytes.size() && count < kPieceChars) {
      if (bytes[i] == '\n' || (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')) {
        const std::size_t end = bytes[i] == '\n' ? 1 : 2;
        piece.raw += bytes.substr(i, end);
        i += end;
        break;
      }
      piece.line += bytes[i];
      piece.raw += bytes[i];
      ++i;
      ++count;
    }
    pieces.push_back(std::move(piece));
  }
  return pieces;
}

// Pieces before the first record, the records (each opened by its separator) and the closing separator.
struct PieceRecords {
  std::vector<FilePiece> leading;
  std::vector<std::vector<FilePiece>> records;
  std::vector<FilePiece> closing;
};

PieceRecords SplitPieces(std::vector<FilePiece> pieces) {
  PieceRecords split;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (IsSeparator(pieces[i].line)) {
      if (i + 1 == pieces.size()) {
        split.closing.push_back(std::move(pieces[i]));
      } else {
        split.records.push_back({std::move(pieces[i])});
      }
    } else if (split.records.empty()) {
      split.leading.push_back(std::move(pieces[i]));
    } else {
      split.records.back().push_back(std::move(pieces[i]));
    }
  }
  return split;
}

// The pieces' bytes as they were read; a group after a last line without its line end starts a new line.
void Append(std::string& text, const std::vector<FilePiece>& pieces) {
  if (!pieces.empty() && !text.empty() && text.back() != '\n') text += '\n';
  for (const FilePiece& piece : pieces) text += piece.raw;
}

std::string FieldLine(std::string text) {
  text.resize(std::min(text.size(), kExperimentFieldMax));
  if (!text.empty() && text[0] == '\\') text[0] = ' ';
  return text;
}

std::string SplineLine(const TernarySpline& spline) {
  std::string line = std::to_string(spline.closed);
  for (int p = 0; p < std::min(spline.count, kSplineMaxPoints) && line.size() < kSplineLineLimit; ++p) {
    line += ' ' + std::to_string(spline.x[static_cast<std::size_t>(p)]) + ' ' +
            std::to_string(spline.y[static_cast<std::size_t>(p)]);
  }
  return line;
}

char OptionDigit(int value, int highest) {
  return value >= 0 && value <= highest ? static_cast<char>('0' + value) : '0';
}

TernarySpline ParseSplineLine(const std::string& line) {
  TernarySpline spline;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  while (start < line.size()) {
    const std::size_t blank = std::min(line.find(' ', start), line.size());
    if (blank > start) pieces.push_back(line.substr(start, blank - start));
    start = blank + 1;
  }
  std::size_t next = 0;
  if (!pieces.empty() && pieces[0].size() == 1) {
    spline.closed = AtoI(pieces[0]);
    next = 1;
  }
  for (; next + 1 < pieces.size() && spline.count < kSplineMaxPoints; next += 2) {
    spline.x[static_cast<std::size_t>(spline.count)] = AtoI(pieces[next]);
    spline.y[static_cast<std::size_t>(spline.count)] = AtoI(pieces[next + 1]);
    ++spline.count;
  }
  return spline;
}

int OptionValue(const std::string& line, std::size_t digit) {
  return digit < line.size() ? AtoI(line.substr(digit, 1)) : 0;
}

// "10 20 x" BEL "30 30 y" becomes "10 20 x" CR LF "30 30 y".
std::string DataText(const std::string& line) {
  std::string text;
  for (char c : line.substr(0, kDataLineTaken)) {
    if (c == kBell) {
      text += "\r\n";
    } else {
      text += c;
    }
  }
  text.resize(std::min(text.size(), kTernaryDataTextMax));
  return text;
}

}  // namespace

const char* ExperimentFileName(int languageCode) {
  return languageCode == 47 ? "dats\\datfiles\\atomdata\\notrplot.dat" : "dats\\datfiles\\atomdata\\entrplot.dat";
}

std::vector<std::string> ExperimentRecordLines(const TernaryExperiment& e) {
  std::vector<std::string> lines{FieldLine(e.name)};
  for (const TernarySpline& spline : e.splines) lines.push_back(SplineLine(spline));
  std::string options(12, '0');
  options[0] = OptionDigit(e.options.gridMode, 3);
  options[1] = OptionDigit(e.options.currentDataSet, 3);
  if (e.options.percentNumbers == 1) options[2] = '1';
  if (e.options.connectDefault == 1) options[5] = '1';
  if (e.options.showNumbers == 1) options[6] = '1';
  lines.push_back(options);
  for (const std::string& text : e.sideTexts) lines.push_back(FieldLine(text));
  for (const std::string& text : e.cornerNames) lines.push_back(FieldLine(text));
  for (const std::string& text : e.dataTexts) lines.push_back(StoreLineBreaksAsBel(text, kTernaryDataTextMax, StoredBackslashes::Blank));
  lines.emplace_back();
  for (const std::string& text : e.legendTexts) lines.push_back(FieldLine(text));
  lines.emplace_back();
  lines.emplace_back();
  return lines;
}

TernaryExperiment ParseExperimentRecord(const std::vector<std::string>& lines) {
  const auto line = [&lines](int number) -> std::string {
    return number >= 1 && static_cast<std::size_t>(number) <= lines.size() ? lines[static_cast<std::size_t>(number) - 1]
                                                                           : std::string();
  };
  TernaryExperiment e;
  e.name = line(1).substr(0, kExperimentFieldMax);
  for (int s = 0; s < kTernarySplines; ++s) e.splines[static_cast<std::size_t>(s)] = ParseSplineLine(line(2 + s));
  const std::string options = line(12);
  e.options = {OptionValue(options, 0), OptionValue(options, 1), OptionValue(options, 2), OptionValue(options, 5),
               OptionValue(options, 6)};
  for (int i = 0; i < 3; ++i) {
    e.sideTexts[static_cast<std::size_t>(i)] = line(13 + i).substr(0, kExperimentFieldMax);
    e.cornerNames[static_cast<std::size_t>(i)] = line(16 + i).substr(0, kExperimentFieldMax);
  }
  for (int set = 0; set < kTernaryDataSets; ++set) {
    e.dataTexts[static_cast<std::size_t>(set)] = DataText(line(19 + set));
    e.legendTexts[static_cast<std::size_t>(set)] = line(24 + set).substr(0, kLegendHeld);
  }
  return e;
}

TernaryExperimentFile::TernaryExperimentFile(int languageCode, fs::path folder)
    : fileName_(ExperimentFileName(languageCode)), folder_(std::move(folder)) {}

fs::path TernaryExperimentFile::FilePath() const { return folder_ / MapDataPath(fileName_, folder_); }

std::vector<std::string> TernaryExperimentFile::Names() const {
  std::vector<std::string> names;
  const auto pieces = ReadPieces(FilePath());
  if (!pieces) return names;
  for (const auto& record : SplitPieces(*pieces).records) names.push_back(record.size() > 1 ? record[1].line : "");
  return names;
}

std::optional<TernaryExperiment> TernaryExperimentFile::Find(const std::string& name) const {
  const auto pieces = ReadPieces(FilePath());
  if (!pieces) return std::nullopt;
  for (const auto& record : SplitPieces(*pieces).records) {
    if (record.size() < 2 || record[1].line != name) continue;
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < record.size() && lines.size() < kExperimentRecordLines; ++i)
      lines.push_back(record[i].line);
    return ParseExperimentRecord(lines);
  }
  return std::nullopt;
}

ListEditResult TernaryExperimentFile::Apply(ListEditorOperation operation, const TernaryExperiment& experiment,
                                            RecordListModel& list, WriteFunction write) const {
  if (operation == ListEditorOperation::Delete) {
    const int selected = list.SelectedIndex();
    if (list.Count() == 0 || selected < 0) return {};
    if (!Rewrite(selected, -1, nullptr, write)) return WriteFailure(list);
    ShowListDeletion(list);
    return {};
  }

  ListEditResult result;
  TernaryExperiment stored = experiment;
  if (!stored.name.empty() && stored.name[0] == '\\') {
    stored.name[0] = ' ';
    result.keyFieldText = stored.name;
  }
  const std::string key = stored.name.substr(0, kExperimentFieldMax);
  if (ListEditResult refused = CheckListInsertion(operation, key, list, kExperimentListMessages);
      refused.outcome != ListEditOutcome::Done) {
    refused.keyFieldText = result.keyFieldText;
    return refused;
  }
  const std::vector<std::string> lines = ExperimentRecordLines(stored);
  const ListInsertionPlace place = ListInsertionPlaceOf(operation, list);
  if (!Rewrite(place.removeAt, place.insertAt, &lines, write)) {
    ListEditResult failure = WriteFailure(list);
    failure.keyFieldText = result.keyFieldText;
    return failure;
  }
  ShowListInsertion(list, place, key);
  return result;
}

bool TernaryExperimentFile::Rewrite(int removeAt, int insertAt, const std::vector<std::string>* added,
                                    WriteFunction write) const {
  const fs::path path = FilePath();
  PieceRecords split = SplitPieces(ReadPieces(path).value_or(std::vector<FilePiece>{}));
  std::vector<FilePiece> record;
  if (added) {
    record.push_back({"\\\n", "\\"});
    for (const std::string& line : *added) record.push_back({line + '\n', line});
  }
  std::string text;
  Append(text, split.leading);
  bool written = false;
  for (int i = 0; i < static_cast<int>(split.records.size()); ++i) {
    if (added && i == insertAt) {
      Append(text, record);
      written = true;
    }
    if (i != removeAt) Append(text, split.records[static_cast<std::size_t>(i)]);
  }
  if (added && !written) Append(text, record);
  Append(text, split.closing.empty() ? std::vector<FilePiece>{{"\\\n", "\\"}} : split.closing);
  std::string error;
  return RewriteFileAtomically(path, text, &error, write);
}

ListEditResult TernaryExperimentFile::WriteFailure(RecordListModel& list) const {
  list.Clear();
  for (const std::string& name : Names()) list.Insert(list.Count(), name);
  if (list.Count() > 0) list.Select(0);
  return {ListEditOutcome::WriteFailed, WriteErrorMessage(MapDataPath(fileName_, folder_).generic_string()),
          std::nullopt};
}
