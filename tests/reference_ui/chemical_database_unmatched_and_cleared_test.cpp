// What the chemical database dialog says and writes when a search finds nothing or the fields were emptied for a
// new record, in both languages: the search says it shows the first record for want of a match, a record
// without a name is never written, and the formula window follows the fields.
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1252_literal.h"
#include "chemcore/language.h"
#include "reference/chemical_database_run.h"
#include "reference/database_engine_logic.h"
#include "settings/settings.h"
#include "tests/reference/appended_record.h"
#include "tests/support/blank_looking_texts.h"
#include "tests/support/dialog_fixture.h"

namespace {

constexpr int kNameSearch = 10143, kCasSearch = 10019, kFormulaSearch = 10011, kClearSearch = 10042;
constexpr int kSearch = 221, kFindNext = 224, kStatus = 10054, kFirst = 170;
constexpr int kName = 10017, kFormula = 10034, kPrepareNew = 10043, kSave = 10046, kOverwrite = 10050, kDelete = 10049;
constexpr int kShowFormula = 10081, kFormulaResult = 10001, kFormulaTable = 10156;
constexpr const char* kFiles[] = {"dats/db/a.dat", "dats/db/b.dat"};

// The texts each language gives.
struct LanguageTexts {
  int language;
  std::string noMatch;
  std::string noFurtherMatch;
  std::string nothingMatched;  // and no record to show
  std::string noName;
  std::string noRecordShown;
  std::string waterMass;
};
const LanguageTexts kLanguages[] = {
    {kLanguageNorwegian, "Ingen treff: viser første post"_cp, "Ingen flere treff: viser første post"_cp, "Ingen treff",
     "MANGLENDE NAVN\n\nNavnefeltet er tomt.\nSkriv inn postens navn før lagring!"_cp,
     "INGEN POST VIST\n\nFeltene viser ingen post fra databasen.\nFinn posten som skal slettes!", "Formelmasse = 18.0153g/mol"},
    {kLanguageEnglish, "No match: showing the first record", "No more matches: showing the first record", "No match",
     "MISSING NAME\n\nThe name field is empty.\nEnter the record's name before saving!",
     "NO RECORD SHOWN\n\nThe fields show no record of the database.\nFind the record to delete!", "Formula mass = 18.0153g/mol"},
};

class ChemicalDatabaseUnmatchedAndCleared : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    WriteData("dats/opendats.dat", "* test index\ndats\\db\\a.dat\ndats\\db\\b.dat\navslutt.dat\n*\n");
    WriteData("avslutt.dat", "");
    std::filesystem::create_directories(Home().path() / "dats/db");
    ChemDbContext context;
    context.folder = Home().path();
    const struct {
      int file;
      const char *name, *cas, *formula;
    } rows[] = {{1, "VANN", "7732-18-5", "H2O"}, {1, "ETANOL", "64-17-5", "C2H5OH"}, {2, "ETANAL", "75-07-0", "CH3CHO"}};
    for (const auto& row : rows)
      ASSERT_TRUE(AppendChemRecord(context, row.file, {{3, row.name}, {5, row.cas}, {8, row.formula}}));
    kept_ = Driver().Call([] { return std::exchange(DbNoDeleteWarning, 0); });  // "Klargjøre ny post" asks
    keptMode_ = Driver().Call([] { return std::exchange(DbFormulaSearchMode, 0); });  // formulas as written
    Open(&RunChemicalDatabaseDialog);
    database_ = Dialog();
  }
  void TearDown() override {
    Driver().Call([this] {
      DbFormulaSearchMode = keptMode_;
      return DbNoDeleteWarning = kept_;
    });
    ToolDialogTest::TearDown();
  }

  std::string Field(int id) { return Driver().Text(Driver().Control(id, database_)); }
  std::string Files() { return ReadData(kFiles[0]) + ReadData(kFiles[1]); }
  // Empties the fields with "Klargjøre ny post", answering its question with `answer`.
  void PrepareNew(int answer) {
    Click(kPrepareNew);
    const auto boxes = Driver().Call([] { return OpenMessageBoxes(); });
    ASSERT_EQ(boxes.size(), 1u);
    HWND box = boxes.front().window;
    ASSERT_TRUE(Driver().Do([box, answer] { PressMessageBoxButton(box, answer); }));
  }
  HWND FormulaWindow() {
    for (HWND window : Driver().TopLevels()) {
      if (Driver().Text(window) == "FORMELINFORMASJON") return window;
    }
    return nullptr;
  }
  std::string FormulaWindowText(int id) { return Driver().Text(Driver().Control(id, FormulaWindow())); }
  void ActivateDatabase() {
    HWND database = database_;
    ASSERT_TRUE(Driver().Do([database] { SetActiveWindow(database); }));
  }
  // Presses "Formel", then puts its window beside the database and the database in front, so that clicks reach both.
  void ShowFormula() {
    ActivateDatabase();
    Click(kShowFormula);
    HWND window = FormulaWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Driver().Do([window] { SetWindowPos(window, nullptr, 940, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }));
    ActivateDatabase();
  }

  HWND database_ = nullptr;
  std::int32_t kept_ = 0;
  std::int32_t keptMode_ = 0;
};

// Each press of "Søke" or "-->" after the search fields were set: the record shown and the message field.
TEST_F(ChemicalDatabaseUnmatchedAndCleared, ASearchWithoutAMatchSaysItShowsTheFirstRecord) {
  enum class Status { kNone, kNoMatch, kNoFurtherMatch };
  const struct {
    int field;  // 0: the fields as they are
    const char* text;
    int button;
    const char* shown;
    Status status;
  } presses[] = {
      {kNameSearch, "aspirin", kSearch, "VANN", Status::kNoMatch},
      {kNameSearch, "ETAN", kSearch, "ETANOL", Status::kNone},
      {kFormulaSearch, "C2H6O", kSearch, "VANN", Status::kNoMatch},
      {kCasSearch, "50-78-2", kSearch, "VANN", Status::kNoMatch},
      {kNameSearch, "aspirin", kFindNext, "VANN", Status::kNoFurtherMatch},
      {kNameSearch, "ETAN", kSearch, "ETANOL", Status::kNone},
      {0, nullptr, kFindNext, "ETANAL", Status::kNone},
      {0, nullptr, kFindNext, "VANN", Status::kNoFurtherMatch},
      {0, nullptr, kFindNext, "ETANOL", Status::kNone},
      // The first record is the match: nothing to say.
      {kNameSearch, "VANN", kSearch, "VANN", Status::kNone},
      {0, nullptr, kFindNext, "VANN", Status::kNone},
      {kCasSearch, "7732-18-5", kSearch, "VANN", Status::kNone},
      {kFormulaSearch, "H2O", kFindNext, "VANN", Status::kNone},
      {kNameSearch, "aspirin", kSearch, "VANN", Status::kNoMatch},
  };
  for (const LanguageTexts& texts : kLanguages) {
    SetLanguage(texts.language);
    for (const auto& press : presses) {
      SCOPED_TRACE(std::to_string(texts.language) + " " + (press.text ? press.text : "") + " " +
                   std::to_string(press.button));
      if (press.field != 0) {
        Click(kClearSearch);
        Put(press.field, press.text);
      }
      Click(press.button);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      EXPECT_EQ(Field(kName), press.shown);
      const std::string status = press.status == Status::kNoMatch        ? texts.noMatch
                                 : press.status == Status::kNoFurtherMatch ? texts.noFurtherMatch
                                                                           : "";
      EXPECT_EQ(Field(kStatus), status);
    }
    // Once the fields are emptied for a new record, no record is shown to speak of.
    PrepareNew(IDYES);
    EXPECT_EQ(Field(kStatus), "");
  }
}

// A database without records has no first record to show in place of a match: the field says only that
// nothing matched.
TEST_F(ChemicalDatabaseUnmatchedAndCleared, ASearchOfADatabaseWithoutRecordsSaysOnlyThatNothingMatched) {
  for (const char* file : kFiles) WriteData(file, "");
  for (const LanguageTexts& texts : kLanguages) {
    SCOPED_TRACE(texts.language);
    SetLanguage(texts.language);
    Click(kClearSearch);
    Put(kNameSearch, "aspirin");
    Click(kSearch);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Field(kName), "");
    EXPECT_EQ(Field(kStatus), texts.nothingMatched);
  }
}

// After "Klargjøre ny post" (either answer), with the name left empty, blank or showing nothing, Lagre and
// Overskrive write nothing.
TEST_F(ChemicalDatabaseUnmatchedAndCleared, ARecordWithoutANameIsNeitherSavedNorWrittenOverTheOneShown) {
  const std::string files = Files();
  struct Case {
    int answer;
    std::optional<std::string> name;  // pasted into the emptied name field
    int button;
  };
  std::vector<Case> cases = {
      {IDYES, std::nullopt, kOverwrite}, {IDYES, std::nullopt, kSave}, {IDNO, "   ", kOverwrite}, {IDNO, "  ", kSave}};
  for (const std::string& name : kBlankLookingTexts) cases.push_back({IDYES, name, kSave});
  for (const LanguageTexts& texts : kLanguages) {
    SetLanguage(texts.language);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(texts.language) + " " + std::to_string(c.button) + " " +
                   ::testing::PrintToString(c.name.value_or("")));
      Click(kFirst);
      ASSERT_EQ(Field(kName), "VANN");
      PrepareNew(c.answer);
      ASSERT_EQ(Field(kName), "");
      if (c.name) Paste(kName, *c.name);
      ASSERT_EQ(Field(kName), c.name.value_or(""));
      Type(kFormula, "CH4");
      Click(c.button);
      EXPECT_EQ(TakeMessageBox(), texts.noName);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      EXPECT_EQ(Files(), files);
      EXPECT_EQ(Field(kFormula), "CH4");
    }
  }
}

// Once "Klargjøre ny post" emptied the fields (either answer), Slette has no record shown to delete: the record
// shown before stays, whether or not a name was typed since.
TEST_F(ChemicalDatabaseUnmatchedAndCleared, DeleteAfterTheFieldsWereEmptiedDeletesNothing) {
  const std::string files = Files();
  for (const LanguageTexts& texts : kLanguages) {
    SetLanguage(texts.language);
    for (const int answer : {IDYES, IDNO}) {
      SCOPED_TRACE(std::to_string(texts.language) + " " + std::to_string(answer));
      Click(kFirst);
      ASSERT_EQ(Field(kName), "VANN");
      PrepareNew(answer);
      Click(kDelete);
      EXPECT_EQ(TakeMessageBox(), texts.noRecordShown);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      Type(kName, "VANN");
      Click(kDelete);
      EXPECT_EQ(TakeMessageBox(), texts.noRecordShown);
      EXPECT_EQ(Files(), files);
    }
  }
}

// The formula window shows the formula field as it stands: none once "Klargjøre ny post" emptied it, whether the
// window was open then or is opened after.
TEST_F(ChemicalDatabaseUnmatchedAndCleared, TheFormulaWindowShowsNoFormulaAfterTheFieldsWereEmptied) {
  for (const LanguageTexts& texts : kLanguages) {
    SCOPED_TRACE(texts.language);
    SetLanguage(texts.language);
    Click(kFirst);
    ShowFormula();
    EXPECT_EQ(FormulaWindowText(kFormulaResult), texts.waterMass);
    PrepareNew(IDYES);
    EXPECT_EQ(FormulaWindowText(kFormulaResult).find("18.0153"), std::string::npos);
    EXPECT_EQ(FormulaWindowText(kFormulaTable), "");
    ASSERT_TRUE(Driver().CloseWindow(FormulaWindow()));
    ShowFormula();
    EXPECT_EQ(FormulaWindowText(kFormulaResult).find("18.0153"), std::string::npos);
    EXPECT_EQ(FormulaWindowText(kFormulaTable), "");
    ASSERT_TRUE(Driver().CloseWindow(FormulaWindow()));
  }
}

}  // namespace
