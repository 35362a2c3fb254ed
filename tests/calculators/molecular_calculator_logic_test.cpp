/*
 * Checks CalculateMolecule, which reads a formula field that may start with an amount such as "2g"
 * or "2m" or an element before a comma. It returns a result line, a tab-separated table and
 * whether the field parsed, and error lines follow LanguageCode. The named-formula editor stores
 * name and formula records through RecordListEditor, in a file chosen by the language.
 */
#include "calculators/molecular_calculator_logic.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chemcore/error_texts.h"
#include "chemcore/language.h"
#include "chemcore/list_changed_flag.h"
#include "tests/support/temp_dir.h"

namespace {

class MolecularCalculatorTest : public ::testing::Test {
 protected:
  void TearDown() override { LanguageCode = kLanguageNorwegian; }
};

// Formats error 99 with no extra text and returns what that left in the global LastErrorText.
std::string UnspecifiedError() {
  FormatErrorText(99, "");
  return LastErrorText;
}

}  // namespace

TEST_F(MolecularCalculatorTest, ResultLineAndTable) {
  const std::string h2so4Table =
      "H\t2\t\t2.01588\t\t2.055354\r\nO\t4\t\t63.9976\t\t65.250753\r\nS\t1\t\t32.066\t\t32.693894\r\n";
  // Each table row holds the element, its count, its mass and its share in percent, where 2.01588
  // of 98.0795 is 2.055354. "2g" gives mol from 2 grams, "2m" gives grams from 2 mol, and "2gS,"
  // gives the mass and amount of H2SO4 that holds 2 g of S. Blanks and tabs are dropped, and 0x7F
  // is an illegal symbol.
  const struct {
    int language;
    std::string field;
    std::string line;
    std::string tableStart;
  } cases[] = {
      {47, "H2SO4", "Formelmasse = 98.0795g/mol", h2so4Table},
      {44, "H2SO4", "Formula mass = 98.0795g/mol", h2so4Table},
      {44, "2gH2SO4", "Amount(n) = 0.0203916mol", "H\t0.0407832\t0.0411071\t2.055354\r\n"},
      {44, "2mH2SO4", "Mass = 196.159g", "H\t4\t\t4.03176\t\t2.055354\r\n"},
      {44, "2gS,H2SO4", "Mass = 6.11735g  Amount(n) = 0.0623714mol", "H\t"},
      {44, " Na\tCl ", "Formula mass = 58.4425g/mol", "Na\t1\t\t22.9898\t\t39.3374"},
      {47, "KMnO4", "Formelmasse = 158.034g/mol", "O\t"},
      {44, "Xx", "Error 1 :Misplaced or illegal symbol(s)/token(s) in formula  !", ""},
      {47, "", "Feil 7 :Manglende formel/grunnstoff !", ""},
      {47, " \x7f", "Feil 1 :Feilplasserte eller ulovlige symboler/tegn i formel  !", ""},
  };
  for (const auto& c : cases) {
    LanguageCode = c.language;
    const MolecularResult result = CalculateMolecule(c.field);
    EXPECT_EQ(result.resultLine, c.line) << c.field;
    // Only the start of each table is compared, as long as the expected text.
    EXPECT_EQ(result.table.substr(0, c.tableStart.size()), c.tableStart) << c.field;
    // parsed is true exactly for the cases that expect a table.
    EXPECT_EQ(result.parsed, !c.tableStart.empty());
    EXPECT_EQ(LastErrorText, UnspecifiedError());
  }
}

TEST_F(MolecularCalculatorTest, BadFormulasGiveAnErrorTextAndNoTable) {
  // A zero count, an open bracket, 78 letters and amounts that overflow are each refused with a
  // Norwegian error line.
  const std::vector<std::string> fields = {"2gH0", "H2SO4(", std::string(78, 'H'), "1e40mH2O", "1e39gH"};
  for (const std::string& field : fields) {
    const MolecularResult result = CalculateMolecule(field);
    EXPECT_FALSE(result.parsed) << field;
    EXPECT_TRUE(result.table.empty());
    EXPECT_TRUE(result.resultLine.starts_with("Feil ")) << field << ": " << result.resultLine;
  }
  // Only the first 78 characters are read, blanks are dropped after that.
  EXPECT_TRUE(CalculateMolecule(std::string(70, ' ') + "H2O" + std::string(10, ' ') + "XX").parsed);
  // 76 blanks leave room for only "H2" within 78 characters, so the mass is that of H2.
  EXPECT_EQ(CalculateMolecule(std::string(76, ' ') + "H2O").resultLine, "Formelmasse = 2.01588g/mol");
  // DescribeFormula also drops the blank inside the formula.
  EXPECT_EQ(DescribeFormula("H2 SO4").resultLine, "Formelmasse = 98.0795g/mol");
}

TEST_F(MolecularCalculatorTest, ExamplesAndFileByLanguage) {
  EXPECT_EQ(MolecularExample(104), "H2SO4");
  EXPECT_EQ(MolecularExample(109), "2mS,H2SO4");
  EXPECT_EQ(MolecularExample(110), "");
  // Language 47 reads the Norwegian file, and every other language, 1 included, reads the English
  // one.
  for (const auto& [language, file] : std::vector<std::pair<int, std::string>>{
           {47, "nomolclc.dat"}, {44, "enmolclc.dat"}, {1, "enmolclc.dat"}}) {
    LanguageCode = language;
    EXPECT_TRUE(NamedFormulaFileName().ends_with("\\" + file));
  }
}

TEST_F(MolecularCalculatorTest, NamedFormulaEditorStoresFormulasThatParse) {
  TempDir dir;
  const RecordListEditor editor(NamedFormulaEditorConfig(), dir.path());
  // The folder of the list file must exist before the first save.
  std::filesystem::create_directories(editor.FilePath().parent_path());
  StringListModel list;
  editor.Load(list);
  ListChangedFlag = 0;
  ASSERT_EQ(editor.Apply(ListEditorOperation::Before, NamedFormulaFields("Vann", "H2O"), list).outcome,
            ListEditOutcome::Done);
  ASSERT_EQ(editor.Apply(ListEditorOperation::After, NamedFormulaFields("Metan", "CH4"), list).outcome,
            ListEditOutcome::Done);
  EXPECT_EQ(ListChangedFlag, 1);
  // Each record starts with a backslash line and keeps the name and the formula on fixed lines,
  // with blank lines between them, and a final backslash line closes the file.
  EXPECT_EQ(dir.Read("dats/datfiles/atomdata/nomolclc.dat"),
            "\\\n\nVann\n\n\n\nH2O\n\n\n\n\\\n\nMetan\n\n\n\nCH4\n\n\n\n\\\n");
  EXPECT_EQ(list.Entries(), (std::vector<std::string>{"Vann", "Metan"}));
  EXPECT_EQ(NamedFormulaOfRecord(*editor.FindRecord("Metan", kNamedFormulaLine)).formula, "CH4");
  // FindRecord matches names case-sensitively, while the duplicate check below refuses "vann" next
  // to "Vann".
  EXPECT_FALSE(editor.FindRecord("metan", kNamedFormulaLine));

  const struct {
    int language;
    std::string name, formula;
    ListEditOutcome outcome;
    std::string message;
  } refused[] = {
      {47, "Peroksid", "H2O2x", ListEditOutcome::CheckFailed, "FORMELFEIL\n\n"},
      {44, "Peroxide", "H2O2x", ListEditOutcome::CheckFailed, "FORMULA ERROR\n\n"},
      {47, "vann", "H2O", ListEditOutcome::Duplicate, "DUPLIKASJONSADVARSEL"},
  };
  // A formula that does not parse is refused with the formula-error message in the user's
  // language.
  for (const auto& c : refused) {
    LanguageCode = c.language;
    const ListEditResult result =
        editor.Apply(ListEditorOperation::After, NamedFormulaFields(c.name, c.formula), list);
    EXPECT_EQ(result.outcome, c.outcome);
    EXPECT_TRUE(result.message.starts_with(c.message)) << result.message;
  }
  LanguageCode = kLanguageNorwegian;
  const ListEditResult blanked = editor.Apply(ListEditorOperation::After, NamedFormulaFields("\\Is", "H2O"), list);
  // A leading backslash, the file's record separator, is turned into a blank, and the record is
  // then found under the new key.
  EXPECT_EQ(blanked.keyFieldText, " Is");
  EXPECT_EQ(NamedFormulaOfRecord(*editor.FindRecord(" Is", kNamedFormulaLine)).name, " Is");
}
