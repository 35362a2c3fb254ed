#include "plots/function_plot_data_set_logic.h"

#include "base/cp1252_literal.h"
#include "base/numbers.h"
#include "chemcore/bel_line_breaks.h"
#include "chemcore/stored_lengths.h"

namespace {

constexpr char kBel = 7;

const ListEditorMessages kPlotDataSetMessages = {
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!",
    "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!"_cp,
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box element!\n\n",
    "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen et navn\nsom fra før befinner seg i listen!\n\n"_cp,
};

constexpr std::size_t kText = kPlotDataSetTextLength, kFunction = kPlotDataSetFunctionLength;
// The option digits and the model code are written by the dialog itself: a line kept as the file holds it
// ("  0110000000") is limited only by what the reader takes whole.
constexpr std::size_t kKept = kPlotDataSetLineBuffer - 1;
// The longest text stored on each line 1..19.
const std::vector<std::size_t> kStoredLengths = {
    kText, 0, kText, kText, kText, kText, kText, kText, kText, kKept, 0, kKept, kPlotDataSetDataLength, 0, 0,
    kFunction, kFunction, 0, 0};

// What the user calls each line with a field, English and Norwegian.
struct LineName {
  int line;
  const char* english;
  const char* norwegian;
};
const LineName kLineNames[] = {
    {1, "the name", "navnet"},
    {3, "the title", "tittelen"},
    {4, "the X-axis text", "teksten til X-aksen"},
    {5, "the Y-axis text", "teksten til Y-aksen"},
    {6, "X-min", "X-min"},
    {7, "X-max", "X-max"},
    {8, "Y-min", "Y-min"},
    {9, "Y-max", "Y-max"},
    {13, "the data", "dataene"},
    {16, "f(x)", "f(x)"},
    {17, "f(x,y)", "f(x,y)"},
};

// The refusal names the first line longer than it stores and what that line takes (the option and model
// lines never are: the reader takes no longer piece).
std::string CheckStoredLengths(const std::vector<std::string>& lines) {
  for (const LineName& name : kLineNames) {
    const auto index = static_cast<std::size_t>(name.line - 1);
    if (index >= lines.size() || lines[index].size() <= kStoredLengths[index]) continue;
    const std::string count = std::to_string(kStoredLengths[index]);
    return TextTooLongMessage(count + " characters in " + name.english + "!",
                              count + " tegn i " + name.norwegian + "!");
  }
  return {};
}

char Digit(int value) { return static_cast<char>('0' + (value == 1 ? 1 : 0)); }

const std::string& Line(const std::vector<std::string>& lines, std::size_t number) {
  static const std::string kEmpty;
  return number < lines.size() ? lines[number] : kEmpty;
}

}  // namespace

const char* PlotDataSetFileName(int languageCode) {
  return languageCode == 47 ? "dats\\datfiles\\atomdata\\noplot.dat" : "dats\\datfiles\\atomdata\\enplot.dat";
}

RecordListEditorConfig PlotDataSetEditorConfig(int languageCode) {
  RecordListEditorConfig config =
      InPlaceRecordFileConfig(PlotDataSetFileName(languageCode), kPlotDataSetLines, kText, kPlotDataSetMessages);
  config.bufferSize = kPlotDataSetLineBuffer;
  config.storedLengths = kStoredLengths;
  config.check = CheckStoredLengths;
  return config;
}

std::string StoredPlotDataText(std::string_view text) {
  return StoreLineBreaksAsBel(text, text.size(), StoredBackslashes::Blank);
}

std::vector<std::string> PlotDataSetRecordLines(const PlotDataSet& set) {
  std::string options = "0000000000";
  options[0] = Digit(set.hidePoints);
  options[1] = Digit(set.showGrid);
  options[2] = Digit(set.showFrame);
  options[3] = static_cast<char>('0' + (set.derivativeMode >= 0 && set.derivativeMode <= 2 ? set.derivativeMode : 0));
  options[4] = Digit(set.radians);
  return {set.name,
          "",
          set.title,
          set.xAxisText,
          set.yAxisText,
          set.rangeTexts[0],
          set.rangeTexts[1],
          set.rangeTexts[2],
          set.rangeTexts[3],
          options,
          "",
          std::to_string(set.fitModel),
          StoredPlotDataText(set.dataText),
          "",
          "",
          set.function,
          set.manipulation,
          "",
          ""};
}

PlotDataSet PlotDataSetFromRecord(const std::vector<std::string>& lines) {
  PlotDataSet set;
  set.name = Line(lines, 1);
  set.title = Line(lines, 3);
  set.xAxisText = Line(lines, 4);
  set.yAxisText = Line(lines, 5);
  for (std::size_t i = 0; i < 4; ++i) set.rangeTexts[i] = Line(lines, 6 + i);
  const std::string& options = Line(lines, 10);
  set.optionsPresent = options.size() >= 5;
  if (set.optionsPresent) {
    set.hidePoints = options[0] == '1';
    set.showGrid = options[1] == '1';
    set.showFrame = options[2] == '1';
    set.derivativeMode = options[3] >= '0' && options[3] <= '2' ? options[3] - '0' : -1;
    set.radians = options[4] == '1';
  }
  set.fitModel = AtoI(Line(lines, 12));
  for (char c : Line(lines, 13)) {
    if (c != kBel) {
      set.dataText += c;
    } else {
      set.dataText += set.dataText.size() + 2 < kPlotDataSetLineBuffer ? "\r\n" : "\n";
    }
  }
  set.function = Line(lines, 16);
  set.manipulation = Line(lines, 17);
  return set;
}
