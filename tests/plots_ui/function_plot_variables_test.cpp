// x and y reach f(x) and the f(x,y) manipulation with all their digits: the curve drawn at its sample points
// over Julian dates and narrow windows, fits of manipulated readings far from 0; and a manipulation that fails
// on a point gives no fit but the box that says where, in both languages.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <string>

#include "chemcore/language.h"
#include "platform/controls/control_messages.h"
#include "plots/curve_fit_logic.h"
#include "tests/plots_ui/function_plot_fixture.h"

namespace {

using namespace funcplot_test;

class FunctionPlotVariables : public FunctionPlotDialog {
 protected:
  // Model `code` over `data` rewritten by `manipulation`, after a fit of other data: the box, if any.
  std::optional<std::string> FitManipulated(const std::string& data, const char* manipulation, int code) {
    Put(kManipulation, "");
    FitALineFirst();
    ChooseModel(code);
    Put(kManipulation, manipulation);
    Put(kData, data);
    Click(kCalculate);
    return TakeMessageBox();
  }
};

TEST_F(FunctionPlotVariables, TheCurveIsDrawnAtItsSamplePoints) {
  using Function = double (*)(double);
  const struct {
    const char* function;
    Function value;
    std::array<std::string, 4> typed;  // Y 0..0: the height from the curve; a narrow X far from 0 is widened
    int derivative;
  } cases[] = {
      {"x-2460100", [](double x) { return x - 2460100; }, {"2460100", "2460110", "-60", "60"}, kPlain},
      {"sin(2*pi*(x-2460100))", [](double x) { return std::sin(2 * std::numbers::pi * (x - 2460100)); },
       {"2460100", "2460110", "0", "0"}, kPlain},
      {"x-1.2345", [](double x) { return x - 1.2345; }, {"1.2345", "1.2346", "0", "0"}, kPlain},
      {"x^2", [](double x) { return 2 * x; }, {"1000", "1001", "0", "0"}, kFirstDerivative},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.function);
    Driver().Call([] {
      FunctionPlot = FunctionPlotState{};
      PlotRadians = 1;
      return PlotDerivativeMode = 0;
    });
    OpenPlot();
    Put(kFunction, c.function);
    Click(c.derivative);
    TypeRanges(c.typed);
    Click(kCalculate);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(kFunctionError), "");
    const std::array<std::string, 4> shown = Ranges();
    const double xMin = std::stod(shown[0]), dx = std::stod(shown[1]) - xMin;
    const double yMin = std::stod(shown[2]), dy = std::stod(shown[3]) - yMin;
    const PlotCurve& curve = Drawing().functionCurve;
    ASSERT_EQ(curve.x[1], 339);
    const int order = c.derivative == kFirstDerivative ? 1 : 0;
    // The height from the curve keeps 2.5 % to spare on each side of its values.
    double low = c.value(xMin + 0.5 * order * dx / 341), high = low;
    int inside = 0, misplaced = 0;
    for (int k = 0; k < 340; ++k) {
      const double x = xMin + (k + 0.5 * order) * dx / (340 + order);
      low = std::min(low, c.value(x));
      high = std::max(high, c.value(x));
      const float py = curve.y[2 + k];
      if (py <= 181 || py >= 379) continue;
      if (std::abs(py - (380 - (c.value(x) - yMin) * 200 / dy)) > 1.5) ++misplaced;
      ++inside;
    }
    EXPECT_GT(inside, 250);
    EXPECT_EQ(misplaced, 0);
    if (c.typed[3] == "0") {
      EXPECT_NEAR(yMin, low - (high - low) * 0.025, (high - low) * 5e-3);
      EXPECT_NEAR(yMin + dy, high + (high - low) * 0.025, (high - low) * 5e-3);
    }
    Click(2);
  }
}

TEST_F(FunctionPlotVariables, ManipulatedReadingsFarFromZeroKeepTheirDigits) {
  OpenPlot();
  EXPECT_EQ(FitManipulated("2460100.25 1\r\n2460100.5 2\r\n2460101.5 4", "x-2460100", kFitLine), std::nullopt);
  EXPECT_EQ(Text(kR2), "1");
  EXPECT_EQ(Text(kManipulationError), "");
  EXPECT_EQ(FitManipulated("1 1234.5678\r\n2 1234.9876\r\n3 1235.4321", "y*1000-1234567", kFitLine), std::nullopt);
  EXPECT_EQ(Text(kEquation), "-435.467 + 432.15 * X");
}

TEST_F(FunctionPlotVariables, AManipulationFailingOnAPointGivesNoFit) {
  const struct {
    const char* data;
    const char* manipulation;
    int code;
    const char* word[2];  // Norwegian, English
    const char* box[2];
  } cases[] = {
      {"1 5\r\n2 6\r\n3 7\r\n4 9", "1/(x-2)", 10, {"DIVNULL FEIL", "DIVZERO-ERR"},
       {"INGEN KURVETILPASNING\n\nY=A+B*X+C*X^2:\nDatamanipulasjonen f(x,y) gir DIVNULL FEIL i punkt 2 "
        "(X = 2, Y = 6).\nPunktene er tegnet slik de er gitt.",
        "NO CURVE FIT\n\nY=A+B*X+C*X^2:\nThe data manipulation f(x,y) gives DIVZERO-ERR at point 2 (X = 2, Y = 6).\n"
        "The points are drawn as given."}},
      {"2 5\r\n1 6\r\n0 7\r\n4 9", "ln(x)", kFitBestFit, {"LOG <=0 FEIL", "LOG <=0 ERR"},
       {"INGEN KURVETILPASNING\n\nBeste tilpasning:\nDatamanipulasjonen f(x,y) gir LOG <=0 FEIL i punkt 3 "
        "(X = 0, Y = 7).\nPunktene er tegnet slik de er gitt.",
        "NO CURVE FIT\n\nBest fit:\nThe data manipulation f(x,y) gives LOG <=0 ERR at point 3 (X = 0, Y = 7).\n"
        "The points are drawn as given."}},
      {"0 1\r\n45 2\r\n90 3\r\n135 4\r\n180 5", "y*tan(x)", 11, {"TALLFEIL", "NUMBER-ERR"},
       {"INGEN KURVETILPASNING\n\nY=A+B*X+C*X^2+D*X^3:\nDatamanipulasjonen f(x,y) gir TALLFEIL i punkt 3 "
        "(X = 90, Y = 3).\nPunktene er tegnet slik de er gitt.",
        "NO CURVE FIT\n\nY=A+B*X+C*X^2+D*X^3:\nThe data manipulation f(x,y) gives NUMBER-ERR at point 3 "
        "(X = 90, Y = 3).\nThe points are drawn as given."}},
  };
  for (const int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SetLanguage(language);
    OpenPlot();
    const int l = language == kLanguageNorwegian ? 0 : 1;
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.manipulation) + " language " + std::to_string(language));
      EXPECT_EQ(FitManipulated(c.data, c.manipulation, c.code), c.box[l]);
      EXPECT_EQ(Text(kManipulationError), c.word[l]);
      EXPECT_EQ(Text(kEquation), "");
      EXPECT_EQ(Text(kR2), "");
      EXPECT_EQ(Text(kSse), "");
      // The points are drawn all the same.
      EXPECT_EQ(Drawing().pipeline.points.Count(), std::count(c.data, c.data + std::strlen(c.data), '\n') + 1);
    }
    Click(2);
  }
}

// The points before the failing one are not drawn rewritten beside the rest as typed: all are drawn as typed,
// the window scaled to them, and the box and the red word say so.
TEST_F(FunctionPlotVariables, AFailedManipulationDrawsEveryPointAsTyped) {
  const char* word[2] = {"DIVNULL FEIL", "DIVZERO-ERR"};
  const char* box[2] = {
      "INGEN KURVETILPASNING\n\nY=A+B*X+C*X^2:\nDatamanipulasjonen f(x,y) gir DIVNULL FEIL i punkt 2 (X = 2, Y = 2)."
      "\nPunktene er tegnet slik de er gitt.",
      "NO CURVE FIT\n\nY=A+B*X+C*X^2:\nThe data manipulation f(x,y) gives DIVZERO-ERR at point 2 (X = 2, Y = 2)."
      "\nThe points are drawn as given."};
  for (const int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SCOPED_TRACE(language);
    SetLanguage(language);
    OpenPlot();
    const int l = language == kLanguageNorwegian ? 0 : 1;
    EXPECT_EQ(FitManipulated("1 1\r\n2 2\r\n3 3\r\n4 4", "1/(x-2)", 10), std::string(box[l]));
    EXPECT_EQ(Text(kManipulationError), word[l]);
    // 1..4 with 1/8 below and 9/64 above, on both axes.
    EXPECT_EQ(Ranges(), (std::array<std::string, 4>{"0.625", "4.42188", "0.625", "4.42188"}));
    const PlotPoints points = Drawing().pipeline.points;
    ASSERT_EQ(points.Count(), 4);
    for (int j = 0; j < 4; ++j) {
      const double typed = j + 1;
      EXPECT_NEAR(points.x[j], 80 + (typed - 0.625) * 340 / 3.796875, 0.5) << j;
      EXPECT_NEAR(points.y[j], 380 - (typed - 0.625) * 200 / 3.796875, 0.5) << j;
    }
    Click(2);
  }
}

}  // namespace
