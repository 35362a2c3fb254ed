// Calculate on data that give no fit: the result fields of the fit before are emptied and a box tells why, the
// line and token of the data that give no reading, or the model's reason, in both languages.
#include <optional>
#include <string>

#include "platform/controls/control_messages.h"
#include "plots/curve_fit_logic.h"
#include "tests/plots_ui/function_plot_fixture.h"

namespace {

using namespace funcplot_test;

class FunctionPlotRefusal : public FunctionPlotDialog {
 protected:
  // Calculate over data that give a fit, then over `data` with model `code`: the box, with the fields checked
  // empty.
  std::optional<std::string> RefusalAfterAFit(const std::string& data, int code) {
    FitALineFirst();
    ChooseModel(code);
    Put(kData, data);
    Click(kCalculate);
    EXPECT_EQ(Text(kEquation), "");
    EXPECT_EQ(Text(kR2), "");
    EXPECT_EQ(Text(kSse), "");
    return TakeMessageBox();
  }
};

struct Case {
  const char* data;
  int code;
  const char* norwegian;
  const char* english;
};

const Case kCases[] = {
    {"1 2\r\n2 3\r\n1e5.5 7\r\n4 5", 4, "FEIL I DATA: (X Y)\n\nLinje 3: 1e5.5 7\n\n\"1e5.5\" er ikke et tall.",
     "ERROR IN DATA: (X Y)\n\nLine 3: 1e5.5 7\n\n\"1e5.5\" is not a number."},
    {"1 2\r\n(1E+39; 3)\r\n3 4", 1,
     "FEIL I DATA: (X Y)\n\nLinje 2: (1E+39; 3)\n\n\"1E+39\" er utenfor tallomr\xE5""det til plottet (st\xF8rste tall "
     "3.40282E+38).",
     "ERROR IN DATA: (X Y)\n\nLine 2: (1E+39; 3)\n\n\"1E+39\" is outside the range of numbers the plot takes "
     "(largest 3.40282E+38)."},
    {"1 2\r\n(1E-400; 3)\r\n3 4", 1,
     "FEIL I DATA: (X Y)\n\nLinje 2: (1E-400; 3)\n\n\"1E-400\" er for lite: plottet tar ikke tall s\xE5 n\xE6r 0.",
     "ERROR IN DATA: (X Y)\n\nLine 2: (1E-400; 3)\n\n\"1E-400\" is too small: the plot takes no number this close "
     "to 0."},
    {"1 2 3 4\n5 6 7e 8", 2, "FEIL I DATA: (X Y)\n\nLinje 2: 5 6 7e 8\n\n\"7e\" er ikke et tall.",
     "ERROR IN DATA: (X Y)\n\nLine 2: 5 6 7e 8\n\n\"7e\" is not a number."},
    {"1 2\r\n2 3", 10, "INGEN KURVETILPASNING\n\nY=A+B*X+C*X^2:\nModellen krever minst 3 punkter med ulike X-verdier.",
     "NO CURVE FIT\n\nY=A+B*X+C*X^2:\nThe model needs at least 3 points with different X values."},
    {"1 2\r\n2 3\r\n2 5", 11,
     "INGEN KURVETILPASNING\n\nY=A+B*X+C*X^2+D*X^3:\nModellen krever minst 4 punkter med ulike X-verdier.",
     "NO CURVE FIT\n\nY=A+B*X+C*X^2+D*X^3:\nThe model needs at least 4 points with different X values."},
    {"5 7", 1, "INGEN KURVETILPASNING\n\nBeste tilpasning:\nModellen krever minst 2 punkter med ulike X-verdier.",
     "NO CURVE FIT\n\nBest fit:\nThe model needs at least 2 points with different X values."},
    {"1 2\r\n2 2\r\n3 2", 1, "INGEN KURVETILPASNING\n\nBeste tilpasning:\nAlle Y-verdiene er like.",
     "NO CURVE FIT\n\nBest fit:\nAll Y values are equal."},
    {"-1 2\r\n2 3\r\n3 5", 7, "INGEN KURVETILPASNING\n\nY=A+B*ln(X):\nModellen krever X > 0 i alle punkter.",
     "NO CURVE FIT\n\nY=A+B*ln(X):\nThe model needs X > 0 at every point."},
    {"0 2\r\n2 3\r\n3 5", 6, "INGEN KURVETILPASNING\n\nY=A*X^B:\nModellen krever X > 0 i alle punkter.",
     "NO CURVE FIT\n\nY=A*X^B:\nThe model needs X > 0 at every point."},
    {"1 2\r\n2 -3\r\n3 5", 6, "INGEN KURVETILPASNING\n\nY=A*X^B:\nModellen krever Y > 0 i alle punkter.",
     "NO CURVE FIT\n\nY=A*X^B:\nThe model needs Y > 0 at every point."},
    {"1 0\r\n2 3\r\n3 5", 5, "INGEN KURVETILPASNING\n\nY=A*exp(B*X):\nModellen krever Y > 0 i alle punkter.",
     "NO CURVE FIT\n\nY=A*exp(B*X):\nThe model needs Y > 0 at every point."},
    {"0 2\r\n2 3\r\n3 5", 8, "INGEN KURVETILPASNING\n\nY=A/X+B:\nModellen tillater ikke X = 0.",
     "NO CURVE FIT\n\nY=A/X+B:\nThe model does not allow X = 0."},
    {"1 1\r\n2 5\r\n3 1\r\n4 5\r\n5 1", 9,
     "INGEN KURVETILPASNING\n\nY=(A+B*X)/(1+C*X):\nKurven ligger lenger fra punktene enn middelverdien av Y (R\xB2 < 0).",
     "NO CURVE FIT\n\nY=(A+B*X)/(1+C*X):\nThe curve lies further from the points than the mean of Y does (R\xB2 < 0)."},
};

TEST_F(FunctionPlotRefusal, EmptiesTheResultAndTellsWhyInNorwegian) {
  OpenPlot();
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.data) + " code " + std::to_string(c.code));
    EXPECT_EQ(RefusalAfterAFit(c.data, c.code), c.norwegian);
  }
}

TEST_F(FunctionPlotRefusal, EmptiesTheResultAndTellsWhyInEnglish) {
  SetLanguage(44);
  OpenPlot();
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.data) + " code " + std::to_string(c.code));
    EXPECT_EQ(RefusalAfterAFit(c.data, c.code), c.english);
  }
}

// The box comes once for the data: an option box redraws without it; Calculate again or another model chosen
// shows it again.
TEST_F(FunctionPlotRefusal, TellsOncePerCalculateOrModel) {
  OpenPlot();
  ASSERT_NE(RefusalAfterAFit("-1 2\r\n2 3\r\n3 5", 7), std::nullopt);
  Click(kGrid);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  Click(kCalculate);
  EXPECT_NE(TakeMessageBox(), std::nullopt);
  ClickListItem(kFitList, 4);
  EXPECT_EQ(TakeMessageBox(), "INGEN KURVETILPASNING\n\nY=A*X^B:\nModellen krever X > 0 i alle punkter.");
  EXPECT_EQ(Text(kEquation), "");
  ClickListItem(kFitList, 2);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(Text(kEquation), "2.46154 + 0.653846 * X");
}

// No fit asked, f(x) alone, or a derivative: nothing to tell, and no earlier fit left standing.
TEST_F(FunctionPlotRefusal, NoBoxWhereNoFitWasAsked) {
  OpenPlot();
  const struct {
    const char* data;
    int code;
  } cases[] = {{"1 2\r\n2 3\r\n3 5", 2}, {"", 1}, {"abc", 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.data);
    ChooseModel(kFitLine);
    Put(kData, kLineReadings);
    Click(kCalculate);
    ASSERT_EQ(Text(kEquation), "0.15 + 1.94 * X");
    ChooseModel(c.code);
    Put(kFunction, "x");
    Put(kData, c.data);
    Click(kCalculate);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(kEquation), "");
    EXPECT_EQ(Text(kR2), "");
    Put(kFunction, "");
  }
}

}  // namespace
