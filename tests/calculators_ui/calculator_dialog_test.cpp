// The calculator dialog through the driver: keys, constants, angle mode, results, error words and the x table.
#include <gtest/gtest.h>

#include <filesystem>

#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "platform/controls/control_messages.h"
#include "settings/settings.h"
#include "tests/support/dialog_fixture.h"

namespace {

constexpr int kExpression = 10404, kResult = 10405, kTable = 10428, kXStart = 10429, kXStep = 10430;
constexpr int kConstants = 10450, kCalculate = 10424, kClear = 10431, kDelete = 10432;
constexpr int kRadians = 10447, kDegrees = 10448;

class CalculatorDialog : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    Driver().Call([] { AngleMode = 0; });
  }
  void TearDown() override {
    Driver().Call([] { AngleMode = 0; });
    ToolDialogTest::TearDown();
  }
  void Calculate(std::string_view expression) {
    Type(kExpression, expression);
    Click(kCalculate);
  }
  std::pair<int, int> Selection() {
    HWND field = Driver().Control(kExpression);
    return Driver().Call([field] {
      DWORD start = 0, end = 0;
      SendMessage(field, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
      return std::pair<int, int>(static_cast<int>(start), static_cast<int>(end));
    });
  }
  void Select(int start, int end) {
    HWND field = Driver().Control(kExpression);
    ASSERT_TRUE(Driver().Do([field, start, end] { SendMessage(field, EM_SETSEL, start, end); }));
  }
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    const std::string table = Text(kTable);
    for (std::size_t at = 0; at < table.size();) {
      const std::size_t end = table.find("\r\n", at);
      rows.push_back(table.substr(at, end - at + 2));
      at = end + 2;
    }
    return rows;
  }
};

// A constants file that cannot be read is said at the opening; the list of constants stays empty.
TEST_F(CalculatorDialog, AConstantsFileThatCannotBeReadIsSaidAtTheOpening) {
  const char* const file = "dats/datfiles/atomdata/clcconst.dat";
  std::filesystem::remove(Home().path() / file);
  std::filesystem::create_directory(Home().path() / file);
  Open(&RunCalculatorDialog);
  EXPECT_EQ(TakeMessageBox(), std::string("LESEFEIL\n\nFilen kunne ikke leses:\n") + file + "\n\nDet er en mappe.");
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
}

TEST_F(CalculatorDialog, OpensWithTheXFieldsSetAndTheFocusInTheExpression) {
  Open(&RunCalculatorDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "KALKULATOR");
  EXPECT_EQ(Text(kXStart), "0");
  EXPECT_EQ(Text(kXStep), "1");
  EXPECT_EQ(Driver().Focus(), Driver().Control(kExpression));
  EXPECT_EQ(Text(kDegrees), "GRAD");
  EXPECT_TRUE(Checked(kDegrees));
  Click(2);

  SetLanguage(kLanguageEnglish);
  Driver().Call([] { AngleMode = 1; });
  Open(&RunCalculatorDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "CALCULATOR");
  EXPECT_EQ(Text(kDegrees), "DEG");
  EXPECT_EQ(Text(117), "X-value          Result");
  EXPECT_EQ(Text(kCalculate), "Calculate");
  EXPECT_TRUE(Checked(kRadians));
}

// The x-table heading's result word starts over the result column, in both languages.
TEST_F(CalculatorDialog, TheXTableHeadingStandsOverItsResultColumn) {
  for (int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SetLanguage(language);
    Open(&RunCalculatorDialog);
    Put(kXStep, "1");
    Calculate("X*2");
    const RECT table = RectInWindow(kTable);
    const std::vector<InkRun> heading = InkRuns(RectInWindow(117), 8);
    const std::vector<InkRun> row = InkRuns({table.left + 2, table.top + 3, table.right - 20, table.top + 14}, 8);
    ASSERT_EQ(heading.size(), 2u) << language;
    ASSERT_EQ(row.size(), 2u) << language;  // "0", "0"
    EXPECT_NEAR(heading[1].first, row[1].first, 4) << "language " << language;
    Click(2);
  }
}

TEST_F(CalculatorDialog, KeyButtonsBuildTheExpressionAndCalculateShowsTheResult) {
  Open(&RunCalculatorDialog);
  for (int key : {102, 10409, 103}) Click(key);
  EXPECT_EQ(Text(kExpression), "2+3");
  Click(kCalculate);
  EXPECT_EQ(Text(kResult), "5");
  EXPECT_EQ(Text(kTable), "");
  EXPECT_EQ(Driver().Focus(), Driver().Control(kExpression));
  EXPECT_EQ(Selection(), std::make_pair(3, 3));
  Click(10415);  // SIN( at the caret
  EXPECT_EQ(Text(kExpression), "2+3SIN(");
}

TEST_F(CalculatorDialog, EnterCalculatesAndAnEmptyExpressionClearsTheResults) {
  Open(&RunCalculatorDialog);
  Type(kExpression, "6*7");
  PressEnter();
  EXPECT_EQ(Text(kResult), "42");
  Type(kExpression, "   ");
  PressEnter();
  EXPECT_EQ(Text(kResult), "");
}

TEST_F(CalculatorDialog, TheRadiansRadioRecalculatesAtOnceAndIsKeptInMemory) {
  Open(&RunCalculatorDialog);
  Calculate("SIN(30)");
  EXPECT_EQ(Text(kResult), "0.5");
  Click(kRadians);
  EXPECT_EQ(Text(kResult), "-0.988032");
  EXPECT_EQ(Driver().Call([] { return AngleMode; }), 1);
  Click(kDegrees);
  EXPECT_EQ(Text(kResult), "0.5");
  Calculate("SINH(1)");
  EXPECT_EQ(Text(kResult), "1.1752");
}

TEST_F(CalculatorDialog, AnExpressionInXStepsATable) {
  Open(&RunCalculatorDialog);
  Type(kXStart, "1");
  Calculate("x^2");
  EXPECT_EQ(Text(kResult), "1");
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 200u);
  EXPECT_EQ(rows.front(), "1          1\r\n");
  EXPECT_EQ(rows.back(), "200        40000\r\n");

  Type(kXStep, "0");
  Click(kCalculate);
  EXPECT_EQ(Text(kTable), "");

  Type(kXStep, "1");
  Type(kXStart, "");
  Click(kCalculate);
  EXPECT_EQ(Text(kXStart), "0");
  EXPECT_EQ(Rows().front(), "0          0\r\n");

  Type(kXStep, "0.1");
  Calculate("x");
  rows = Rows();
  ASSERT_GT(rows.size(), 78u);
  EXPECT_EQ(rows[78], "7.8        7.8\r\n");

  Calculate("exp(1)");
  EXPECT_EQ(Text(kResult), "2.71828");
  EXPECT_EQ(Text(kTable), "");
}

// X reaches the expression with all its digits: Julian dates, seven-digit readings, degrees past whole turns;
// the X column keeps its "%G" text.
TEST_F(CalculatorDialog, XKeepsAllItsDigits) {
  Open(&RunCalculatorDialog);
  const struct {
    const char* start;
    const char* expression;
    const char* result;
  } cases[] = {
      {"2460100.25", "x-2460100", "0.25"},
      {"1234.5678", "x*1000-1234567", "0.8"},
      {"1000.123", "sin(x)", "-0.984433"},
  };
  Type(kXStep, "0");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expression);
    Type(kXStart, c.start);
    Calculate(c.expression);
    EXPECT_EQ(Text(kResult), c.result);
  }

  Type(kXStart, "2460100");
  Type(kXStep, "0.1");
  Calculate("x-2460100");
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 200u);
  EXPECT_EQ(rows[1], "2.4601E6   0.1\r\n");
  EXPECT_EQ(rows[3], "2.4601E6   0.3\r\n");
  EXPECT_EQ(rows[199], "2.46012E6  19.9\r\n");
}

TEST_F(CalculatorDialog, FormulasInMcalcBecomeTheirMassOrAnErrorWord) {
  struct Case {
    int language;
    const char* expression;
    const char* result;
  };
  const Case cases[] = {
      {kLanguageEnglish, "MCALC(H2O)*2", "36.0306"},
      {kLanguageEnglish, "2MCALC(H2O)", "UNSPEC.-ERR"},
      {kLanguageNorwegian, "2MCALC(H2O)", "USPES. FEIL"},
      {kLanguageEnglish, "MCALC(H2O", "BRACKET-ERR"},
      {kLanguageNorwegian, "MCALC(H2O", "PARENTESFEIL"},
      {kLanguageEnglish, "MCALC(2gS,H2SO4)", "',' MCALC Error"},
      {kLanguageNorwegian, "MCALC(Xx)", "MCALC Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    SetLanguage(c.language);
    Open(&RunCalculatorDialog);
    Calculate(c.expression);
    EXPECT_EQ(Text(kResult), c.result);
    Click(2);
  }
}

TEST_F(CalculatorDialog, BadExpressionsAndBadXFieldsShowAWordNeverANonFiniteNumber) {
  SetLanguage(kLanguageEnglish);
  Open(&RunCalculatorDialog);
  struct Case {
    const char* expression;
    const char* result;
  };
  const Case cases[] = {
      {"ln(0)", "LOG <=0 ERR"}, {"1/0", "DIVZERO-ERR"}, {"2x", "SYNTAX-ERR"},    {"(2", "BRACKET-ERR"},
      {"SQRT(-1)", "NUMBER-ERR"}, {"10^400", "NUMBER-ERR"}, {"_path", "SYNTAX-ERR"}, {"1,5", "SYNTAX-ERR"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    Type(kXStart, "1");
    Calculate("x");
    ASSERT_NE(Text(kTable), "");
    Calculate(c.expression);
    EXPECT_EQ(Text(kResult), c.result);
    EXPECT_EQ(Text(kTable), "");
  }

  Type(kXStart, "-1");
  Calculate("1/x");
  EXPECT_EQ(Text(kResult), "-1");
  const auto rows = Rows();
  ASSERT_GE(rows.size(), 3u);
  EXPECT_EQ(rows[1], "0          DIVZERO-ERR\r\n");

  // X fields that are not whole numbers bring the number-error box and no result.
  const std::pair<const char*, std::optional<std::string>> starts[] = {
      {"abc", "NUMBER ERROR\n\n"}, {"1,5", "NUMBER ERROR\n\n"}, {"1e999", "NUMBER ERROR\n\n"}, {"", std::nullopt}};
  for (const auto& [start, box] : starts) {
    SCOPED_TRACE(start);
    Type(kXStart, start);
    Type(kXStep, "1e300");
    Calculate("x*10");
    EXPECT_EQ(TakeMessageBox(), box);
    if (box) {
      EXPECT_EQ(Text(kResult), "");
    }
    for (const std::string& text : {Text(kResult), Text(kTable)}) {
      EXPECT_EQ(text.find("inf"), std::string::npos) << text;
      EXPECT_EQ(text.find("nan"), std::string::npos) << text;
    }
  }
}

TEST_F(CalculatorDialog, DelRemovesTheSelectionOrTheCharacterBeforeTheCaret) {
  Open(&RunCalculatorDialog);
  Type(kExpression, "123");
  Select(1, 2);
  Click(kDelete);
  EXPECT_EQ(Text(kExpression), "13");
  EXPECT_EQ(Selection(), std::make_pair(1, 1));
  Click(kDelete);
  EXPECT_EQ(Text(kExpression), "3");
  Select(0, 0);
  Click(kDelete);
  EXPECT_EQ(Text(kExpression), "3");
  Click(kCalculate);
  EXPECT_EQ(Text(kResult), "3");
  Click(kDelete);  // nothing before the caret: the results stay
  EXPECT_EQ(Text(kResult), "3");
  Click(kClear);
  EXPECT_EQ(Text(kExpression), "");
  EXPECT_EQ(Text(kResult), "");
}

TEST_F(CalculatorDialog, AKeyThatWouldMakeTheExpressionTooLongIsNotInserted) {
  Open(&RunCalculatorDialog);
  Type(kExpression, std::string(198, '1'));
  Click(10413);  // LOG(
  EXPECT_EQ(Text(kExpression), std::string(198, '1'));
  Click(101);
  EXPECT_EQ(Text(kExpression), std::string(199, '1'));
  Type(kExpression, std::string(300, '2'));
  EXPECT_EQ(Text(kExpression).size(), 250u);
}

TEST_F(CalculatorDialog, PickingAConstantInsertsItsValueAtTheCaret) {
  WriteData("dats/datfiles/atomdata/clcconst.dat",
            "\\\n6.02214076E23\nAvogadro constant\nAvogadros konstant\n\\\n96485.33212\nFaraday constant\n"
            "Faradays konstant\n\\\n");
  Open(&RunCalculatorDialog);
  EXPECT_EQ(ListItems(kConstants), (std::vector<std::string>{"Avogadros konstant", "Faradays konstant"}));
  EXPECT_EQ(ListSelection(kConstants), 0);
  EXPECT_EQ(Text(kExpression), "");  // the preselected first entry inserts nothing
  ClickListItem(kConstants, 1);
  EXPECT_EQ(Text(kExpression), "96485.33212");
  EXPECT_EQ(Driver().Focus(), Driver().Control(kExpression));
  ClickListItem(kConstants, 1);
  EXPECT_EQ(Text(kExpression), "96485.33212");
  Type(kExpression, "2*");
  ClickListItem(kConstants, 0);
  EXPECT_EQ(Text(kExpression), "2*6.02214076E23");
  Click(kCalculate);
  EXPECT_EQ(Text(kResult), "1.20443e24");
}

TEST_F(CalculatorDialog, EnglishConstantNamesComeFromTheirOwnLine) {
  WriteData("dats/datfiles/atomdata/clcconst.dat", "\\\n1\nOne\nEn\n\\\n");
  SetLanguage(kLanguageEnglish);
  Open(&RunCalculatorDialog);
  EXPECT_EQ(ListItems(kConstants), std::vector<std::string>{"One"});
}

}  // namespace
