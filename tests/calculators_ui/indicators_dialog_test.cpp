// The indicators chart through the driver: texts in both languages; Enter does nothing, Close ends it.
#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "tests/support/dialog_fixture.h"

namespace {

using IndicatorsDialog = ToolDialogTest;

// Where the numbers of the pH scale stand and where the ticks of the chart are, in window pixels.
struct ScaleOnScreen {
  std::vector<double> numberCentres;
  std::vector<double> tickCentres;
};

double Centre(const InkRun& run) { return (run.first + run.last + 1) / 2.0; }

ScaleOnScreen ReadScale(ToolDialogTest& test) {
  ScaleOnScreen scale;
  const std::vector<InkRun> words = test.InkRuns(test.RectInWindow(101), 8);
  for (std::size_t i = 1; i < words.size(); ++i) scale.numberCentres.push_back(Centre(words[i]));  // after "pH"
  const RECT picture = test.RectInWindow(100);
  for (const InkRun& tick : test.InkRuns({picture.left, picture.top + 1, picture.right, picture.top + 2}, 0))
    scale.tickCentres.push_back(Centre(tick));
  return scale;
}

// Every number of the scale stands centred over its tick of the chart, in both languages.
TEST_F(IndicatorsDialog, TheScaleNumbersStandOverTheirTicks) {
  for (int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SetLanguage(language);
    Open(&RunIndicatorsDialog);
    const ScaleOnScreen scale = ReadScale(*this);
    ASSERT_EQ(scale.numberCentres.size(), 15u) << language;
    ASSERT_EQ(scale.tickCentres.size(), 15u) << language;
    for (std::size_t pH = 0; pH < 15; ++pH)
      EXPECT_NEAR(scale.numberCentres[pH], scale.tickCentres[pH], 3.0) << "pH " << pH << ", language " << language;
    Click(2);
  }
}

TEST_F(IndicatorsDialog, EnglishNamesTheIndicatorsAndKeepsTheRanges) {
  SetLanguage(kLanguageEnglish);
  Open(&RunIndicatorsDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "INDICATORS");
  const std::vector<std::string> names = {"Alizarin Yellow R", "Ethyl Orange",     "Litmus",       "Phenolphthalein",
                                          "Bromothymol Blue",  "Methyl Red",       "Methyl Orange"};
  const std::vector<std::string> ranges = {"(10.1-12.0)", "(3.4-4.8)", "(5-8)",    "(8.2-10.0)",
                                           "(6.0-7.6)",   "(4.8-6.0)", "(3.2-4.4)"};
  for (int row = 0; row < 7; ++row) {
    EXPECT_EQ(Text(102 + row), names[static_cast<std::size_t>(row)]);
    EXPECT_EQ(Text(110 + row), ranges[static_cast<std::size_t>(row)]);
  }
  EXPECT_EQ(Text(109), "Acid-base indicators");
  EXPECT_EQ(Text(2), "Close");
}

TEST_F(IndicatorsDialog, NorwegianKeepsTheTemplateTextsAndOnlyCloseEndsIt) {
  Open(&RunIndicatorsDialog);
  HWND dialog = Dialog();
  EXPECT_EQ(Driver().Text(dialog), "INDIKATORER");
  EXPECT_EQ(Text(104), "Lakmus" + std::string(10, ' '));
  EXPECT_EQ(Text(107), "Metyl-r\xF8" "dt ");
  EXPECT_EQ(Driver().Focus(), Driver().Control(2));
  PressEnter();  // Close has the focus
  EXPECT_NE(Dialog(), dialog);
  Open(&RunIndicatorsDialog);
  dialog = Dialog();
  Click(100);  // the chart itself does nothing
  EXPECT_EQ(Dialog(), dialog);
}

}  // namespace
