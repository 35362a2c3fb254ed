// The function plot dialog through the driver: calculating, options and ranges, zoom with the mouse, named
// data sets, warnings, printing, the first-start press and both languages.
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "base/cp1252_literal.h"
#include "chemcore/language.h"
#include "platform/controls/control_messages.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/gdi/recording.h"
#include "plots/function_plot_first_start.h"
#include "plots/function_plot_run.h"
#include "plots/function_plot_state_logic.h"
#include "plots/print_options_dialog.h"
#include "settings/settings.h"
#include "tests/plots_ui/function_plot_fixture.h"

namespace {

using namespace funcplot_test;
// The data-set file used when the language is English; the tests that set no language expect
// Norwegian texts and read back kNorwegianFile.
constexpr char kEnglishFile[] = "dats/datfiles/atomdata/enplot.dat";
constexpr char kNorwegianFile[] = "dats/datfiles/atomdata/noplot.dat";

// The next window handle: handles are handed out in order and never reused.
std::uintptr_t NextWindowHandle() {
  // Makes and destroys a 1x1 popup only to learn the handle it was given. Two probes taken around
  // a call differ by exactly one when the call created no window in between. The returned number
  // is never used as a window again.
  WNDCLASS probe_class;
  probe_class.lpfnWndProc = &DefWindowProc;
  probe_class.lpszClassName = "HandleProbe";
  RegisterClass(&probe_class);
  HWND probe = CreateWindowEx(0, "HandleProbe", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
  DestroyWindow(probe);
  return reinterpret_cast<std::uintptr_t>(probe);
}

// With the first-start flag set, the run must return IDCANCEL without opening any window. The
// handle probes prove that no window was created during the run. The flag is cleared afterwards.
TEST_F(FunctionPlotDialog, FirstStartEndsBeforeItIsShownWithoutMakingAWindow) {
  HWND frame = Driver().ActiveWindow();
  // Sets the flag on the driver's side; the lambda returns the assigned value only because Call
  // needs a result.
  Driver().Call([] { return FirstStartFlag = 1; });
  int result = 0;
  std::uintptr_t before = 0, after = 0;
  // The two probes and the run share one block, so the probes bracket only the run.
  STEP(Do([&] {
    before = NextWindowHandle();
    result = RunFuncPlotDialog(CWnd::GetActiveWindow());
    after = NextWindowHandle();
  }));
  EXPECT_EQ(result, IDCANCEL);
  // The second probe got the very next handle, so RunFuncPlotDialog created no window of its own.
  EXPECT_EQ(after, before + 1);
  EXPECT_EQ(Driver().ActiveWindow(), frame);
  EXPECT_EQ(Driver().TopLevels().size(), 1u);
  // The run reset the flag to 0.
  EXPECT_EQ(Driver().Call([] { return FirstStartFlag; }), 0);
}

TEST_F(FunctionPlotDialog, CalculateFitsAndScales) {
  OpenPlot();
  // Item 0 of the fit list, "Best fit" in the English texts, is selected when the dialog opens.
  EXPECT_EQ(ListSelection(kFitList), 0);
  Put(kData, "1 3\r\n2 5\r\n3 7\r\n4 9");
  Click(kCalculate);
  // The four pairs lie exactly on y = 1 + 2x, so R2 is 1 and SSE is 0.
  EXPECT_EQ(Text(kEquation), "1 + 2 * X");
  EXPECT_EQ(Text(kR2), "1");
  EXPECT_EQ(Text(kSse), "0");
  // Automatic scaling widens each axis by 1/8 of the data span below and 9/64 above. For x 1..4
  // (span 3) that gives 1 - 0.375 = 0.625 and 4 + 0.421875 = 4.42188. For y 3..9 (span 6) it gives
  // 2.25 and 9.84375.
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"0.625", "4.42188", "2.25", "9.84375"}));

  // Typed ranges are kept by Calculate and by an option; untouched ones scale anew.
  TypeRanges({"0", "10", "0", "20"});
  Click(kCalculate);
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"0", "10", "0", "20"}));
  TypeRanges({"0", "5", "0", "20"});
  // The grid option only redraws, and it keeps the ranges typed just before.
  Click(kGrid);
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"0", "5", "0", "20"}));
  // Nothing was typed since the option's redraw, so this Calculate scales from the data again.
  Click(kCalculate);
  EXPECT_EQ(Text(kXMin), "0.625");

  // Reversed ranges are swapped; a model that cannot fit leaves the result texts empty.
  TypeRanges({"10", "0", "20", "0"});
  Click(kCalculate);
  // Each reversed pair is swapped: X 10..0 becomes 0..10 and Y 20..0 becomes 0..20.
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"0", "10", "0", "20"}));
  // List item 3 is the exponential model; PlotFitModel reads 5 for it below. A Y of -2 makes that
  // model impossible.
  ClickListItem(kFitList, 3);
  Put(kData, "1 2\r\n2 -2\r\n3 2");
  Click(kCalculate);
  EXPECT_EQ(TakeMessageBox(), "INGEN KURVETILPASNING\n\nY=A*exp(B*X):\nModellen krever Y > 0 i alle punkter.");
  EXPECT_EQ(Text(kEquation), "");
  // The chosen model stays 5 even though no fit was made.
  EXPECT_EQ(Driver().Call([] { return PlotFitModel; }), 5);
  // The interpolation list and the fit list exclude each other. Picking interpolation item 1
  // clears the fit selection and sets the model code to 1002.
  ClickListItem(kInterpolationList, 1);
  EXPECT_EQ(ListSelection(kFitList), -1);
  EXPECT_EQ(Driver().Call([] { return PlotFitModel; }), 1002);
}

TEST_F(FunctionPlotDialog, TheRangeFieldsAlwaysShowTheDrawnAxes) {
  OpenPlot();
  const std::string fourPairs = "1 3\r\n2 5\r\n3 7\r\n4 9";
  std::string manyPairs;
  // 201 pairs, one more than the 200 the dialog accepts, with x from -100 to 100 and y from 0 to
  // 6.
  for (int i = 0; i < 201; ++i) manyPairs += std::to_string(i - 100) + " " + std::to_string(i % 7) + "\r\n";
  const std::array<std::string, 4> automatic{"0.625", "4.42188", "2.25", "9.84375"};
  // A single number, which forms no pair.
  const std::string noPair = "12";
  struct Case {
    const char* what;
    const std::string& data;
    std::array<std::string, 4> typed;
    std::array<std::string, 4> shown;  // empty: only checked against the drawn axes
    const char* function = "";
  };
  // Windows that cannot be drawn fall back to automatic scaling: no numbers at all, a bound beyond
  // double, or two equal bounds. Where one field is no number and the other is, the expected texts
  // show the bad field counted as 0; the pair 5..0 is then swapped to 0..5.
  const Case cases[] = {
      {"X no number, X beyond double", fourPairs, {"zz", "1e999", "0", "20"}, automatic},
      {"X empty", fourPairs, {"3", "3", "0", "20"}, automatic},
      {"Y empty", fourPairs, {"0", "10", "5", "5"}, automatic},
      {"nothing a number", fourPairs, {"zz", "zz", "zz", "zz"}, automatic},
      {"reversed by a field that is no number", fourPairs, {"5", "zz", "0", "20"}, {"0", "5", "0", "20"}},
      {"an exponent with a point is no number", fourPairs, {"5", "1e1.5", "0", "20"}, {"0", "5", "0", "20"}},
      {"201 pairs, X no number", manyPairs, {"zz", "1e999", "-1", "7"}, {}},
      {"f(x) and data without a pair, nothing a number", noPair, {"zz", "zz", "zz", "zz"}, {"-1", "6", "-1", "6"},
       "x^2"},
      {"f(x) and data without a pair, X empty", noPair, {"2", "2", "0", "20"}, {"-1", "6", "-1", "6"}, "x^2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Put(kFunction, c.function);
    Put(kData, c.data);
    // The first Calculate sets up the plot. Any box it raises, such as the too-many-pairs warning,
    // is discarded so it cannot disturb the next step.
    Click(kCalculate);
    TakeMessageBox();
    TypeRanges(c.typed);
    Click(kCalculate);
    TakeMessageBox();
    const std::array<std::string, 4> shown = Ranges();
    // An empty expected window means only the consistency checks below apply.
    if (!c.shown[0].empty()) {
      EXPECT_EQ(shown, c.shown);
    }
    ExpectRangesSayTheWindowDrawn(shown);
    EXPECT_EQ(Text(kFunctionError), "");  // a function is drawn over the range shown
    const double xMin = std::stod(shown[0]), xMax = std::stod(shown[1]);
    const double yMin = std::stod(shown[2]), yMax = std::stod(shown[3]);
    EXPECT_LT(xMin, xMax);
    EXPECT_LT(yMin, yMax);
    // The ticks of the drawn axes lie within the shown range and span most of it.
    const auto [xTicks, yTicks] = Driver().Call([] {
      return std::pair{FunctionPlot.drawing.pipeline.xTicks, FunctionPlot.drawing.pipeline.yTicks};
    });
    for (const auto& [ticks, low, high] : {std::tuple{xTicks, xMin, xMax}, std::tuple{yTicks, yMin, yMax}}) {
      // Labels start at slot 2, so a lastSlot of at least 3 means at least two ticks.
      ASSERT_GE(ticks.lastSlot, 3);
      const double first = std::stod(ticks.label[2]), last = std::stod(ticks.label[ticks.lastSlot]);
      // A slack of 0.1% of the span allows for rounding in the six-digit field texts.
      const double slack = (high - low) * 0.001;
      EXPECT_GE(first, low - slack);
      EXPECT_LE(last, high + slack);
      // The first and last ticks must cover at least half of the shown span.
      EXPECT_GE(last - first, (high - low) / 2);
    }
  }
}

// Narrow windows far from 0 are widened for the drawing: the fields, the ticks, the points and the f(x) curve all
// show the widened window, whichever way it was set.
TEST_F(FunctionPlotDialog, NarrowWindowsAreDrawnAsTheFieldsShowThem) {
  using Function = double (*)(double);
  struct Case {
    const char* what;
    const char* data;
    const char* function;
    Function value;                    // what the f(x) curve shows; none when it cannot be drawn
    std::array<std::string, 4> typed;  // empty: the automatic window
    std::array<std::string, 4> shown;  // empty: only checked against what is drawn
    // The button clicked before Calculate; kFirstDerivative draws Y' instead of the curve itself.
    int derivative = kPlain;
    bool zoom = false;  // then a drag over the middle fifth of the frame
  };
  // A function drawn alone gets x -10..10. 101325+0.1*x then only spans 101324..101326, and the
  // fields show the wider 101319..101331 that is drawn. The typed windows 1..1.00001 are likewise
  // widened to 0.99995..1.00006.
  const Case cases[] = {
      {"101325+0.1*x alone", "", "101325+0.1*x", [](double x) { return 101325 + 0.1 * x; }, {},
       {"-10", "10", "101319", "101331"}},
      {"999990+0.1*x alone", "", "999990+0.1*x", [](double x) { return 999990 + 0.1 * x; }, {},
       {"-10", "10", "999984", "999996"}},
      {"1+0.000001*x alone", "", "1+0.000001*x", [](double x) { return 1 + 0.000001 * x; }, {}, {}},
      {"typed X 1..1.00001 beside data", "1 3\r\n2 5\r\n3 7", "", nullptr, {"1", "1.00001", "0", "20"},
       {"0.99995", "1.00006", "0", "20"}},
      {"typed Y 1..1.00001 under f(x)", "", "1+0.000001*x", [](double x) { return 1 + 0.000001 * x; },
       {"-10", "10", "1", "1.00001"}, {"-10", "10", "0.99995", "1.00006"}},
      {"zoom into 101325+0.1*x", "", "101325+0.1*x", [](double x) { return 101325 + 0.1 * x; }, {}, {}, kPlain,
       true},
      {"Y' of 1000*x+0.00005*x^2 alone", "", "1000*x+0.00005*x^2", [](double x) { return 1000 + 0.0001 * x; },
       {}, {}, kFirstDerivative},
      // Seven-digit bounds: the fields' six digits hold the window drawn.
      {"1234567+0.1*x alone", "", "1234567+0.1*x", [](double x) { return 1234567 + 0.1 * x; }, {}, {}},
      {"-1234567+0.1*x alone", "", "-1234567+0.1*x", [](double x) { return -1234567 + 0.1 * x; }, {}, {}},
      {"1234567+100*x alone, wide enough to stay", "", "1234567+100*x", [](double x) { return 1234567 + 100 * x; },
       {}, {}},
      {"typed Y 1234561..1234674 under 1234600+x", "", "1234600+x", [](double x) { return 1234600 + x; },
       {"-10", "10", "1234561", "1234674"}, {"-10", "10", "1234561", "1234674"}},
      {"zoom into 1234567+0.1*x", "", "1234567+0.1*x", [](double x) { return 1234567 + 0.1 * x; }, {}, {}, kPlain,
       true},
      {"sqrt(x) alone", "", "sqrt(x)", nullptr, {}, {"-10", "10", "-10", "10"}},
      {"ln(x) alone", "", "ln(x)", nullptr, {}, {"-10", "10", "-10", "10"}},
      {"x^2 beside data with a rejected token", "1 2\r\n3 4e", "x^2", [](double x) { return x * x; }, {},
       {"-1", "6", "-1", "6"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the plot state and the derivative mode, so no window or mode carries over from the
    // previous case.
    Driver().Call([] {
      FunctionPlot = FunctionPlotState{};
      return PlotDerivativeMode = 0;
    });
    // The dialog is opened anew in each case because every case ends by clicking 2 (IDCANCEL).
    OpenPlot();
    Put(kFunction, c.function);
    Put(kData, c.data);
    Click(c.derivative);
    TakeMessageBox();  // the rejected token's
    Click(kCalculate);
    TakeMessageBox();
    if (!c.typed[0].empty()) {
      TypeRanges(c.typed);
      Click(kCalculate);
    }
    // The frame is x 80..420 and y 180..380. Offsets 136..204 and 80..120 are 40%..60% of its
    // width and height, which is the middle fifth.
    if (c.zoom) Drag({80 + 136, 180 + 80}, {80 + 204, 180 + 120});
    const std::array<std::string, 4> shown = Ranges();
    if (!c.shown[0].empty()) {
      EXPECT_EQ(shown, c.shown);
    }
    ExpectRangesSayTheWindowDrawn(shown);
    const double xMin = std::stod(shown[0]), dx = std::stod(shown[1]) - xMin;
    const double yMin = std::stod(shown[2]), dy = std::stod(shown[3]) - yMin;
    const FunctionPlotDrawing drawing = Drawing();
    // The ticks lie within the shown window and span most of it.
    for (const auto& [ticks, low, span] :
         {std::tuple{drawing.pipeline.xTicks, xMin, dx}, std::tuple{drawing.pipeline.yTicks, yMin, dy}}) {
      ASSERT_GE(ticks.lastSlot, 3);
      const double first = std::stod(ticks.label[2]), last = std::stod(ticks.label[ticks.lastSlot]);
      EXPECT_GE(first, low - span * 0.001);
      EXPECT_LE(last, low + span * 1.001);
      EXPECT_GE(last - first, span / 2);
    }
    // The points and the f(x) curve stand where the shown window puts them.
    const PlotPoints& points = drawing.pipeline.points;
    for (int j = 0; j < points.Count(); ++j) {  // the data's x are 1, 2, 3
      // Only markers inside the frame are checked; markers outside it are clipped.
      if (points.x[j] >= 80 && points.x[j] <= 420) {
        // Data x is j + 1, and its pixel is 80 + (x - xMin) * 340 / dx, within one pixel.
        EXPECT_NEAR(points.x[j], 80 + (1 + j - xMin) * 340 / dx, 1);
      }
    }
    // The function error text is empty exactly when a curve is expected or no function was given.
    // sqrt(x) and ln(x) over -10..10 are meant to report an error.
    EXPECT_EQ(Text(kFunctionError).empty(), c.value != nullptr || *c.function == '\0') << Text(kFunctionError);
    // With no curve to check, the case closes the dialog and moves on.
    if (c.value == nullptr) {
      Click(2);
      continue;
    }
    const PlotCurve& curve = drawing.functionCurve;
    const int order = c.derivative == kFirstDerivative ? 1 : 0;
    int inside = 0, misplaced = 0;
    // curve.x[1] holds the last column index, and the values start at slot 2.
    for (int k = 0; k <= static_cast<int>(curve.x[1]); ++k) {
      const float py = curve.y[2 + k];
      // Points on or beyond the frame edges are skipped, since they are clipped there.
      if (py <= 181 || py >= 379) continue;
      // The plain curve puts column k at xMin + k*dx/340. The derivative spreads its quotients
      // over 341 intervals, half a column in, each sitting between the two samples it differences.
      const double x = xMin + (k + 0.5 * order) * dx / (340 + order);
      // Pixel y is 380 - (f(x) - yMin) * 200 / dy, allowed within 1.5 pixels.
      if (std::abs(py - (380 - (c.value(x) - yMin) * 200 / dy)) > 1.5) ++misplaced;
      ++inside;
    }
    EXPECT_GT(inside, 50);
    EXPECT_EQ(misplaced, 0);
    // Drawn again on the same window, which is not widened again.
    Click(kGrid);
    Click(kGrid);
    EXPECT_EQ(Ranges(), shown);
    Click(2);
  }
}

TEST_F(FunctionPlotDialog, ErrorTextsAndBadInput) {
  OpenPlot();
  struct Case {
    const char* data;
    const char* function;
    const char* manipulation;
    const char* functionError;
    const char* manipulationError;
    // The expected message box; nullopt means none is raised.
    std::optional<std::string> box = std::nullopt;
  };
  // "1 2 3 4" is two pairs. ln(y-3) fails at the first point (y = 2), and the box reports it.
  // 1e999 in the data is beyond the float range the plot holds and is reported with the largest
  // allowed number.
  const Case cases[] = {
      {"1 2 3 4", "sin(", "", "PARENTESFEIL", ""},
      {"1 2 3 4", "1/x", "", "", ""},
      {"1 2 3 4", "", "ln(y-3)", "", "LOG <=0 FEIL",
       "INGEN KURVETILPASNING\n\nBeste tilpasning:\nDatamanipulasjonen f(x,y) gir LOG <=0 FEIL i punkt 1 "
       "(X = 1, Y = 2).\nPunktene er tegnet slik de er gitt."},
      {"", "", "y*2", "", "XY-DATA ?"},
      {"abc 1e999 nan", "1/(x-x)", "", "DIVNULL FEIL", "",
       "FEIL I DATA: (X Y)\n\nLinje 1: abc 1e999 nan\n\n\"1e999\" er utenfor tallomr\xE5"
       "det til plottet (st\xF8rste tall 3.40282E+38)."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.data);
    Put(kData, c.data);
    Put(kFunction, c.function);
    Put(kManipulation, c.manipulation);
    Click(kCalculate);
    EXPECT_EQ(TakeMessageBox(), c.box);
    EXPECT_EQ(Text(kFunctionError), c.functionError);
    EXPECT_EQ(Text(kManipulationError), c.manipulationError);
    // No range field may show a NaN or an infinity, which would contain an 'n' or an 'i'.
    for (const std::string& range : Ranges()) EXPECT_EQ(range.find_first_of("ni"), std::string::npos) << range;
  }
}

TEST_F(FunctionPlotDialog, TooManyPairsWarnsOncePerChange) {
  OpenPlot();
  std::string data;
  for (int i = 0; i < 250; ++i) data += std::to_string(i) + " " + std::to_string(i % 7) + "\r\n";
  Put(kData, data);
  Click(kCalculate);
  EXPECT_EQ(TakeMessageBox(), "FOR MANGE TALLPAR\n\nMax 200 X,Y-punkter!");
  // A redraw from an option does not repeat the warning; each Calculate does.
  Click(kGrid);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  Click(kCalculate);
  EXPECT_EQ(TakeMessageBox(), "FOR MANGE TALLPAR\n\nMax 200 X,Y-punkter!");
  // Keeps pairs 0..199, exactly 200, which the limit allows. No earlier line contains "200 ",
  // because every y is below 7.
  Put(kData, data.substr(0, data.find("200 ")));
  Click(kCalculate);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
}

TEST_F(FunctionPlotDialog, ZoomNarrowsAndReturns) {
  OpenPlot();
  // Two pairs, (10,10) and (300,190). With the window 0..340 by 0..200, one unit is one pixel.
  Put(kData, "10 10 300 190");
  TypeRanges({"0", "340", "0", "200"});
  Click(kCalculate);
  // Dialog x 100..200 is frame offset 20..120. Dialog y 200 and 300 are values 380-200 = 180 and
  // 380-300 = 80.
  Drag({100, 200}, {200, 300});
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"20", "120", "80", "180"}));
  // A click inside the frame ends the series: the window from before it comes back.
  STEP(Click(Screen({150, 250})));
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"0", "340", "0", "200"}));
  // A drag leftwards is swapped by the next drawing.
  Drag({200, 200}, {100, 300});
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"20", "120", "80", "180"}));
  // Narrowing to 1/2000 of the span the series began with is refused: that window comes back.
  STEP(Click(Screen({150, 250})));
  // A 3-pixel drag is accepted: 3 units of the series' starting span of 340.
  Drag({100, 200}, {103, 300});
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"20", "23", "80", "180"}));
  // 2 pixels of the 3-unit window is 2*3/340 ≈ 0.018 units. That is below 340/2000 = 0.17, so the
  // zoom is refused and 0..340 returns.
  Drag({100, 200}, {102, 300});  // begins where the last drag began: a double click for the system
  EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"0", "340", "0", "200"}));
}

TEST_F(FunctionPlotDialog, DataSetsAreStoredAndLoaded) {
  OpenPlot();
  EXPECT_EQ(ListItems(kNames), std::vector<std::string>{});
  // A leading backslash in the name is stored as a blank, because a backslash line separates the
  // records in the file.
  Put(kName, "\\First");
  Put(kTitle, "Test");
  Put(kData, "1 2\r\n3 4");
  TypeRanges({"0", "10", "0", "20"});
  Click(kBefore);
  EXPECT_EQ(Text(kName), " First");
  EXPECT_EQ(ListItems(kNames), std::vector<std::string>{" First"});
  // The record as written: separator, name, an empty line, title, two empty axis texts, the four
  // bounds and a ten-digit options line.
  EXPECT_EQ(ReadData(kNorwegianFile).substr(0, 38), "\\\n First\n\nTest\n\n\n0\n10\n0\n20\n0000000000\n");

  Put(kName, "Second");
  // The backslash inside the data is turned into a blank as well, as the loaded text "5 6 7"
  // shows.
  Put(kData, "5 6\\7");
  Click(kAfter);
  // " first" differs from " First" only in case and still raises the duplication warning.
  Put(kName, " first");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(),
            "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen et navn\nsom fra før befinner seg i listen!\n\n"_cp);
  // Replace with a name already in the list warns of nothing and adds no entry.
  Put(kName, "Second");
  Click(kReplace);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(ListItems(kNames), (std::vector<std::string>{" First", "Second"}));

  DoubleClickListItem(kNames, 0);
  EXPECT_EQ(Text(kData), "1 2\r\n3 4");
  EXPECT_EQ(Text(kXMax), "10");
  DoubleClickListItem(kNames, 1);
  // Loading the second set recalculates it. "5 6 7" gives one pair, so the best fit finds no
  // model.
  EXPECT_EQ(TakeMessageBox(),
            "INGEN KURVETILPASNING\n\nBeste tilpasning:\nModellen krever minst 2 punkter med ulike X-verdier.");
  EXPECT_EQ(Text(kData), "5 6 7");

  ClickListItem(kNames, 1);
  Click(kDelete);
  ClickListItem(kNames, 0);
  Click(kDelete);
  EXPECT_EQ(ListItems(kNames), std::vector<std::string>{});
  // Once every set is deleted, only the record separator is left in the file.
  EXPECT_EQ(ReadData(kNorwegianFile), "\\\n");
}

TEST_F(FunctionPlotDialog, EnglishTextsAndFile) {
  SetLanguage(kLanguageEnglish);
  // An English file with one set. "\a" parts the pairs within the record. After loading, the list
  // selections show that 1001 selects interpolation item 0, just as 1002 matched item 1 above.
  WriteData(kEnglishFile, "\\\nLine\n\nT\nx\ny\n0\n10\n0\n20\n0110000000\n\n1001\n0 0\a5 5\a10 0\n\n\nx\n\n\n\n\\\n");
  OpenPlot();
  EXPECT_EQ(Driver().Text(Dialog()), "CURVE FIT & FUNCTION PLOT");
  EXPECT_EQ(Text(kCalculate), "Calculate");
  EXPECT_EQ(ListItems(kFitList)[0], "Best fit");
  EXPECT_EQ(ListItems(kInterpolationList)[1], "Nat. cubic spline");
  DoubleClickListItem(kNames, 0);
  EXPECT_EQ(ListSelection(kInterpolationList), 0);
  EXPECT_EQ(ListSelection(kFitList), -1);
  EXPECT_TRUE(Checked(kGrid));
  EXPECT_EQ(Text(kFunction), "x");
}

TEST_F(FunctionPlotDialog, ThePrintDialogSpeaksTheProgramsLanguage) {
  struct Case {
    int language;
    std::vector<std::string> texts;  // caption, printer, file name, copies, cancel, the PDF destination
  };
  const Case cases[] = {
      {kLanguageNorwegian, {"Skriv ut", "Skriver:", "Filnavn:", "Kopier:", "Avbryt", "Lagre som PDF"}},
      {kLanguageEnglish, {"Print", "Printer:", "File name:", "Copies:", "Cancel", "Save as PDF"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    SetLanguage(c.language);
    OpenPlot();
    HWND plot = Dialog();
    // Control 130 opens the print dialog.
    Click(130);
    HWND printing = Driver().ActiveWindow();
    ASSERT_NE(printing, plot);
    std::vector<std::string> texts{Driver().Text(printing)};
    // In order, the printer, file name and copies labels, then the cancel button (2).
    for (int id : {1093, 1094, 1095, 2}) texts.push_back(Driver().Text(Driver().Control(id, printing)));
    HWND destinations = Driver().Control(1136, printing);
    // Reads the first entry of the destination combo box (1136) on the driver's side, into a
    // 64-byte buffer.
    texts.push_back(Driver().Call([destinations] {
      char first[64] = {};
      SendMessage(destinations, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
      return std::string(first);
    }));
    EXPECT_EQ(texts, c.texts);
    // Two Escapes leave both windows before the next language is tried.
    STEP(PressKey("Escape"));
    STEP(PressKey("Escape"));
  }
}

TEST_F(FunctionPlotDialog, PrintsTheLastDrawing) {
  OpenPlot();
  Put(kData, "1 1 2 4 3 9");
  Click(kCalculate);
  auto log = std::make_shared<DrawingLog>();
  int asked = 0;
  // Only the first request is answered OK, and its job goes to the shared recording log.
  SetPrintDialogAnswerer([&](const PRINTDLG&) {
    ++asked;
    PrintDialogAnswer answer;
    answer.ok = asked == 1;
    answer.recording = log;
    return answer;
  });
  Click(130);
  EXPECT_EQ(log->documentName, "Test-Doc");
  EXPECT_GT(log->records.size(), 100u);
  ASSERT_FALSE(log->printCalls.empty());
  // The last printer call is EndDoc, so the job was completed and not aborted.
  EXPECT_EQ(log->printCalls.back().name, "EndDoc");
  const std::size_t drawn = log->records.size();
  Click(130);  // cancelled: no job
  // The cancelled dialog adds no records to the log.
  EXPECT_EQ(log->records.size(), drawn);

  const std::filesystem::path pdf = Home().path() / "plot.pdf";
  // The second answerer sends the job to a PDF file instead of the recording.
  SetPrintDialogAnswerer([&](const PRINTDLG&) {
    PrintDialogAnswer answer;
    answer.ok = true;
    answer.pdf_path = pdf;
    return answer;
  });
  Click(130);
  ASSERT_TRUE(std::filesystem::exists(pdf));
  EXPECT_GT(std::filesystem::file_size(pdf), 3000u);
}

TEST_F(FunctionPlotDialog, PrintOptions) {
  Open(&RunPrintOptionsDialog);
  EXPECT_EQ(Text(100), "Automatisk");
  // Blank, zero and non-numbers show "Automatisk". " 12x" reads its leading digits as 12. An
  // overflowing number is clamped to 2147483647, and that value is also stored in PrintPointsX.
  const std::pair<const char*, const char*> cases[] = {{"250", "250"}, {"abc", "Automatisk"}, {"0", "Automatisk"},
                                                       {" 12x", "12"}, {"99999999999", "2147483647"}};
  for (const auto& [typed, shown] : cases) {
    Type(100, typed);
    STEP(PressKey("Tab"));
    EXPECT_EQ(Text(100), shown);
  }
  EXPECT_EQ(Driver().Call([] { return PrintPointsX; }), 2147483647);
}

}  // namespace
