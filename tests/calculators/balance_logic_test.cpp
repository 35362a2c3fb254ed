#include "calculators/balance_logic.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "chemcore/error_texts.h"
#include "chemcore/language.h"
#include "tests/support/temp_dir.h"

namespace {

class BalanceLogicTest : public ::testing::Test {
 protected:
  void TearDown() override { LanguageCode = kLanguageNorwegian; }
};

}  // namespace

TEST_F(BalanceLogicTest, BalancedEquationAndTable) {
  const struct {
    int language;
    std::string field;
    int limitMid;
    std::string equation;
    std::string table;  // its beginning
  } cases[] = {
      {47, "FeS2+O2>Fe3O4+SO2", 10, "3FeS2 + 8O2 = Fe3O4 + 6SO2",
       "FeS2\t\t\t\t\t3\t\t359.931\r\nO2\t\t\t\t\t8\t\t255.99\r\nFe3O4\t\t\t\t\t1\t\t231.533\r\n"
       "SO2\t\t\t\t\t6\t\t384.389\r\n"},
      {47, "C3H8+2mO2>CO2+H2O", 10, "C3H8 + 5O2 = 3CO2 + 4H2O", "C3H8\t\t\t\t\t0.4\t\t"},
      {47, " H2 + O2 >\tH2O ", 10, "2H2 + O2 = 2H2O", "H2\t"},
      {44, "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+10gC,CO2", 10,
       "Error 27 :Problem caused by:Iterative limit, real numbers or unsolvable problem !", ""},
      {44, "As2S3+NaNO3+Na2CO3>Na3AsO4+Na2SO4+NaNO2+CO2", 14,
       "As2S3 + 14NaNO3 + 6Na2CO3 = 2Na3AsO4 + 3Na2SO4 + 14NaNO2 + 6CO2", "As2S3\t"},
      {44, "H2+O2=H2O", 10, "Error 14 :Error in balance expr. !", ""},
      {44, "", 10, "Error 11 :Missing balance expr. !", ""},
      {44, "H2>O2", 10, "Error 26 :Missing 'O' in one side of expr. !", ""},
  };
  for (const auto& c : cases) {
    LanguageCode = c.language;
    const BalanceResult result = BalanceTypedEquation(c.field, 1, c.limitMid, 20);
    EXPECT_EQ(result.equationText, c.equation) << c.field;
    EXPECT_EQ(result.table.substr(0, c.table.size()), c.table) << c.field;
    EXPECT_EQ(result.balanced, !c.table.empty());
    if (c.table.empty()) {
      EXPECT_EQ(result.table, "");
    }
  }
  FormatErrorText(99, "");
  const std::string unspecified = LastErrorText;
  BalanceTypedEquation("H2+O2>H2O", 1, 10, 20);
  EXPECT_EQ(LastErrorText, unspecified);
}

TEST_F(BalanceLogicTest, ExamplesAndStoredList) {
  EXPECT_EQ(BalanceExample(104), "FeS2+O2>Fe3O4+SO2");
  EXPECT_EQ(BalanceExample(108), "2gH,C3H8+0.5mO,O2>CO2+H2O");
  EXPECT_EQ(BalanceExample(103), "");
  TempDir dir;
  const RecordListEditor editor(StoredEquationEditorConfig(), dir.path());
  std::filesystem::create_directories(editor.FilePath().parent_path());
  StringListModel list;
  editor.Load(list);
  ASSERT_EQ(editor.Apply(ListEditorOperation::Before, {" H2 + O2 > H2O "}, list).outcome, ListEditOutcome::Done);
  ASSERT_EQ(editor.Apply(ListEditorOperation::After, {"\\x"}, list).outcome, ListEditOutcome::Done);
  EXPECT_EQ(dir.Read("dats/datfiles/atomdata/balequ.dat"), " H2 + O2 > H2O \n\\x\n");
}
