// The indicators chart through the driver: texts in both languages; Enter does nothing, Close ends it.
#include "calculators/run_functions.h"
#include "chemcore/language.h"
#include "tests/calculators_ui/dialog_fixture.h"

namespace {

using IndicatorsDialog = CalculatorDialogTest;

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
