#include "plots/ternary_experiment_logic.h"

#include <algorithm>

#include "base/numbers.h"
#include "chemcore/bel_line_breaks.h"
#include "chemcore/language.h"
#include "chemcore/record_list_messages.h"
#include "plots/ternary_experiment_lines_logic.h"

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPieceChars = 7677;       // a line as long is read as several
constexpr std::size_t kSplineLineLimit = 7580;  // points are appended while the line is shorter

const ListEditorMessages kExperimentListMessages = {
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!",
    "LISTETILF\xD8RINGSFEIL\n\nEtt listeelement m\xE5 v\xE6re merket\nved listetilf\xF8yning!",
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box element!\n\n",
    "DUPLIKASJONSADVARSEL\n\nFors\xF8k p\xE5 \xE5 tilf\xF8re listen et navn\nsom fra f\xF8r befinner seg i listen!\n\n",
};

std::string FieldLine(std::string text) {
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
  e.name = line(1);
  for (int s = 0; s < kTernarySplines; ++s) e.splines[static_cast<std::size_t>(s)] = ParseSplineLine(line(2 + s));
  const std::string options = line(12);
  e.options = {OptionValue(options, 0), OptionValue(options, 1), OptionValue(options, 2), OptionValue(options, 5),
               OptionValue(options, 6)};
  for (int i = 0; i < 3; ++i) {
    e.sideTexts[static_cast<std::size_t>(i)] = line(13 + i);
    e.cornerNames[static_cast<std::size_t>(i)] = line(16 + i);
  }
  for (int set = 0; set < kTernaryDataSets; ++set) {
    // A BEL becomes CR LF while the text stays within the data field's limit, a bare LF after that.
    e.dataTexts[static_cast<std::size_t>(set)] = ShowBelAsLineBreaks(line(19 + set), kTernaryDataTextMax);
    e.legendTexts[static_cast<std::size_t>(set)] = line(24 + set);
  }
  return e;
}

namespace {

RecordListEditorConfig ExperimentEditorConfig(int languageCode, WriteFunction write) {
  RecordListEditorConfig config =
      InPlaceRecordFileConfig(ExperimentFileName(languageCode), kExperimentRecordLines, kExperimentFieldMax,
                              kExperimentListMessages);
  config.bufferSize = kPieceChars + 1;
  // Every line is stored as built (Apply refuses what may not be); lines without a field keep the record's.
  config.storedLengths.assign(kExperimentRecordLines, kPieceChars);
  for (const int line : {23, 28, 29}) config.storedLengths[static_cast<std::size_t>(line) - 1] = 0;
  config.write = write;
  return config;
}

}  // namespace

TernaryExperimentFile::TernaryExperimentFile(int languageCode, fs::path folder, WriteFunction write)
    : editor_(ExperimentEditorConfig(languageCode, write), std::move(folder)) {}

std::vector<std::string> TernaryExperimentFile::Names() const {
  StringListModel list;
  RecordListEditor(editor_).Load(list);  // a copy: the list this editor filled stays its own
  return list.Entries();
}

std::optional<TernaryExperiment> TernaryExperimentFile::Find(const std::string& name) const {
  const auto lines = editor_.FindRecord(name, kExperimentRecordLines);
  if (!lines) return std::nullopt;
  return Found(*lines);
}

TernaryExperimentFile::Picked TernaryExperimentFile::Pick(RecordListModel& list, const std::string& shownName) const {
  RecordListEditor::Picked picked = editor_.Pick(list, kExperimentRecordLines, shownName);
  if (!picked.lines) return {std::nullopt, std::move(picked.message)};
  TernaryExperiment experiment = Found(*picked.lines);
  const int piece = FirstPieceLine(found_.stored);
  std::string message = piece > 0 ? PieceLineMessage(piece, experiment.name, LanguageCode) : std::string();
  return {std::move(experiment), std::move(message)};
}

TernaryExperiment TernaryExperimentFile::Found(const std::vector<std::string>& lines) const {
  TernaryExperiment experiment = ParseExperimentRecord({lines.begin() + 1, lines.end()});
  found_ = ShownBuiltRecord({lines.begin() + 1, lines.end()}, ExperimentRecordLines(experiment),
                            editor_.LinesWithoutField());
  return experiment;
}

ListEditResult TernaryExperimentFile::Apply(ListEditorOperation operation, const TernaryExperiment& experiment,
                                            RecordListModel& list) const {
  std::vector<std::string> lines = ExperimentRecordLines(experiment);
  KeepUnchangedLines(lines, {lines.begin(), lines.end()}, found_);
  lines[0] = experiment.name;  // the editor blanks a leading backslash and shows the name it stored
  if (operation != ListEditorOperation::Delete) {
    std::string refusal = ExperimentLinesRefusal(lines, found_.stored);
    if (!refusal.empty()) return {ListEditOutcome::CheckFailed, std::move(refusal), std::nullopt};
  }
  return editor_.Apply(operation, std::move(lines), list);
}
