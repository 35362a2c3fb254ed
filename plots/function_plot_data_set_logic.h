// The function plot's named data sets: records of 19 lines in "noplot.dat" (Norwegian) or "enplot.dat",
// edited through the shared list editor.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"

inline constexpr int kPlotDataSetLines = 19;
inline constexpr std::size_t kPlotDataSetLineBuffer = 7677;
// The longest texts a record stores: the name, figure texts and ranges, f(x) and f(x,y), the data line.
inline constexpr std::size_t kPlotDataSetTextLength = 251;
inline constexpr std::size_t kPlotDataSetFunctionLength = 123;
inline constexpr std::size_t kPlotDataSetDataLength = 7675;

struct PlotDataSet {
  std::string name;
  std::string title, xAxisText, yAxisText;
  std::array<std::string, 4> rangeTexts;  // X-min, X-max, Y-min, Y-max
  // The options line: present only when it holds five characters.
  bool optionsPresent = false;
  int hidePoints = 0, showGrid = 0, showFrame = 0, radians = 0;
  int derivativeMode = -1;  // -1 for a character other than 0, 1 or 2
  int fitModel = 0;
  std::string dataText;  // with CR LF line breaks
  std::string function, manipulation;
};

// "dats\datfiles\atomdata\noplot.dat" for language 47, else "enplot.dat".
const char* PlotDataSetFileName(int languageCode);

// The list editor over the data-set file of the language. A text longer than its line stores (from a
// hand-edited file, shown whole) is refused with a message saying what the fields take.
RecordListEditorConfig PlotDataSetEditorConfig(int languageCode);

// Lines 1..19 of a record: name, "", title, X text, Y text, the four range texts, the option digits
// ("0110000000": hide points, grid, frame, derivative mode, radians, then five "0"), "", the model code, the
// data on one line, "", "", f(x), f(x,y), "", "".
std::vector<std::string> PlotDataSetRecordLines(const PlotDataSet& set);

// The data text, whole, for its one line: "\" and BEL become blanks, only bytes above 31 and LF and TAB stay,
// and each LF becomes BEL: "1 2\r\n3 4" becomes "1 2<BEL>3 4".
std::string StoredPlotDataText(std::string_view text);

// Lines 0..17 of a record (0 is its separator) into a data set; BEL becomes CR LF again while the text stays
// below 7677 characters, a bare LF after that.
PlotDataSet PlotDataSetFromRecord(const std::vector<std::string>& lines);
