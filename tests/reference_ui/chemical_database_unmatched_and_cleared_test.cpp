// What the chemical database dialog says and writes when a search finds nothing or is refused, when the fields
// were emptied for a new record and when the database holds no record, in both languages: the search begins at
// the first record and says it shows the first record for want of a match, a record without a name is never
// written, Overskrive and Slette write over only a record shown, and the formula window follows the fields.
#include <algorithm>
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
#include "tests/reference/record_names.h"
#include "tests/support/blank_looking_texts.h"
#include "tests/support/dialog_fixture.h"

namespace {

constexpr int kNameSearch = 10143, kCasSearch = 10019, kFormulaSearch = 10011, kClearSearch = 10042;
constexpr int kSearch = 221, kFindNext = 224, kStatus = 10054, kFirst = 170;
constexpr int kName = 10017, kFormula = 10034, kPrepareNew = 10043, kSave = 10046, kOverwrite = 10050, kDelete = 10049;
constexpr int kNext = 10076, kLast = 10080, kDeleteWarning = 10055, kQualitativeQuantitative = 116;
constexpr int kShowFormula = 10081, kFormulaResult = 10001, kFormulaTable = 10156;
constexpr const char* kFiles[] = {"dats/db/a.dat", "dats/db/b.dat"};

// The texts each language gives.
struct LanguageTexts {
  int language;
  std::string noMatch;
  std::string noFurtherMatch;
  std::string nothingMatched;  // and no record to show
  std::string noName;
  std::string noRecordToOverwrite;
  std::string noRecordToDelete;
  std::string waterMass;
};
const LanguageTexts kLanguages[] = {
    {kLanguageNorwegian, "Ingen treff: viser første post"_cp, "Ingen flere treff: viser første post"_cp, "Ingen treff",
     "MANGLENDE NAVN\n\nNavnefeltet er tomt.\nSkriv inn postens navn før lagring!"_cp,
     "INGEN POST VIST\n\nFeltene viser ingen post fra databasen.\nFinn posten som skal overskrives!",
     "INGEN POST VIST\n\nFeltene viser ingen post fra databasen.\nFinn posten som skal slettes!", "Formelmasse = 18.0153g/mol"},
    {kLanguageEnglish, "No match: showing the first record", "No more matches: showing the first record", "No match",
     "MISSING NAME\n\nThe name field is empty.\nEnter the record's name before saving!",
     "NO RECORD SHOWN\n\nThe fields show no record of the database.\nFind the record to overwrite!",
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
  std::vector<std::string> Names() {
    ChemDbContext context;
    context.folder = Home().path();
    return RecordNames(context);
  }
  // The open message box's text, answered with `button`; none when no box is open.
  std::optional<std::string> Answer(int button) {
    const auto boxes = Driver().Call([] { return OpenMessageBoxes(); });
    if (boxes.empty()) return std::nullopt;
    HWND box = boxes.front().window;
    EXPECT_TRUE(Driver().Do([box, button] { PressMessageBoxButton(box, button); }));
    return boxes.front().text;
  }
  // Switches the questions of "Klargjøre ny post" and "Slette" on or off with their check box.
  void AskFirst(bool ask) {
    if (Checked(kDeleteWarning) != ask) Click(kDeleteWarning);
  }
  // Empties the fields with "Klargjøre ny post", answering its question with `answer` (kNoQuestion: it asks none).
  static constexpr int kNoQuestion = 0;
  void PrepareNew(int answer) {
    AskFirst(answer != kNoQuestion);
    Click(kPrepareNew);
    if (answer != kNoQuestion) {
      ASSERT_TRUE(Answer(answer));
    }
    ASSERT_EQ(Answer(IDOK), std::nullopt);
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

// With the name left empty, blank or showing nothing, after "Klargjøre ny post" (either answer) Lagre writes
// nothing, nor does Overskrive over the record shown.
TEST_F(ChemicalDatabaseUnmatchedAndCleared, ARecordWithoutANameIsNeitherSavedNorWrittenOverTheOneShown) {
  const std::string files = Files();
  constexpr int kRecordShown = -1;  // the fields are not emptied first
  struct Case {
    int answer;
    std::optional<std::string> name;  // typed or pasted into the name field
    int button;
  };
  std::vector<Case> cases = {{kRecordShown, "", kOverwrite}, {IDYES, std::nullopt, kSave},
                             {kRecordShown, "   ", kOverwrite}, {IDNO, "  ", kSave}};
  for (const std::string& name : kBlankLookingTexts) {
    cases.push_back({IDYES, name, kSave});
    cases.push_back({kRecordShown, name, kOverwrite});
  }
  for (const LanguageTexts& texts : kLanguages) {
    SetLanguage(texts.language);
    for (const auto& c : cases) {
      SCOPED_TRACE(std::to_string(texts.language) + " " + std::to_string(c.button) + " " +
                   ::testing::PrintToString(c.name.value_or("")));
      Click(kFirst);
      ASSERT_EQ(Field(kName), "VANN");
      if (c.answer != kRecordShown) {
        PrepareNew(c.answer);
        ASSERT_EQ(Field(kName), "");
      }
      if (c.name && c.name->empty()) Type(kName, "");
      if (c.name && !c.name->empty()) Paste(kName, *c.name);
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

// Once "Klargjøre ny post" emptied the fields (either answer, or without the question), neither Overskrive nor
// Slette has a record shown to act on: the record shown before, the first or one a search found, stays, whatever
// was typed since. Once Lagre has shown the new record, Overskrive writes over that one.
TEST_F(ChemicalDatabaseUnmatchedAndCleared, OverwriteAndDeleteAfterTheFieldsWereEmptiedWriteNothing) {
  const std::string files = Files();
  for (const LanguageTexts& texts : kLanguages) {
    SetLanguage(texts.language);
    for (const int answer : {IDYES, IDNO, kNoQuestion}) {
      for (const char* search : {"", "ETAN"}) {
        SCOPED_TRACE(std::to_string(texts.language) + " " + std::to_string(answer) + " " + search);
        Click(kFirst);
        if (*search) {
          Click(kClearSearch);
          Put(kNameSearch, search);
          Click(kSearch);
        }
        ASSERT_EQ(Field(kName), *search ? "ETANOL" : "VANN");
        PrepareNew(answer);
        for (const bool typed : {false, true}) {
          if (typed) {
            Type(kName, "NY");
            Type(kFormula, "CH4");
          }
          Click(kOverwrite);
          EXPECT_EQ(Answer(IDOK), texts.noRecordToOverwrite);
          Click(kDelete);  // says why, before asking
          EXPECT_EQ(Answer(IDOK), texts.noRecordToDelete);
          EXPECT_EQ(Answer(IDOK), std::nullopt);
          EXPECT_EQ(Files(), files);
        }
        EXPECT_EQ(Field(kName), "NY");
      }
    }
  }
  Click(kSave);
  ASSERT_EQ(Field(kName), "NY");
  std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 4u);
  Type(kName, "NYTT");
  Click(kOverwrite);
  EXPECT_EQ(Answer(IDOK), std::nullopt);
  std::ranges::replace(names, std::string("NY"), std::string("NYTT"));
  EXPECT_EQ(Names(), names);
}

// A database without records shows none to write over: Overskrive and Slette over empty data files, and Slette
// over the empty record that deleting the last record of a file leaves, say so, with the question on or off,
// and write nothing. Overskrive fills the empty record shown.
TEST_F(ChemicalDatabaseUnmatchedAndCleared, OverwriteAndDeleteWithoutARecordSayNoneIsShown) {
  const std::string records[] = {ReadData(kFiles[0]), ReadData(kFiles[1])};
  for (const LanguageTexts& texts : kLanguages) {
    SetLanguage(texts.language);
    for (const bool ask : {true, false}) {
      SCOPED_TRACE(std::to_string(texts.language) + (ask ? " asks" : " asks not"));
      AskFirst(ask);
      for (const char* file : kFiles) WriteData(file, "");
      Click(kFirst);
      ASSERT_EQ(Field(kName), "");
      Type(kName, "NY");
      Click(kOverwrite);
      EXPECT_EQ(Answer(IDOK), texts.noRecordToOverwrite);
      Click(kDelete);
      EXPECT_EQ(Answer(IDOK), texts.noRecordToDelete);
      EXPECT_EQ(Answer(IDOK), std::nullopt);
      EXPECT_EQ(Files(), "");

      for (int i = 0; i < 2; ++i) WriteData(kFiles[i], records[i]);
      Click(kLast);
      ASSERT_EQ(Field(kName), "ETANAL");
      Click(kDelete);
      if (ask) {
        EXPECT_TRUE(Answer(IDYES));
      }
      EXPECT_EQ(Answer(IDOK), std::nullopt);
      const std::string emptyRecord = "\\\n" + std::string(199, '\n') + "\\\n";
      ASSERT_EQ(ReadData(kFiles[1]), emptyRecord);
      Click(kLast);
      ASSERT_EQ(Field(kName), "");
      Click(kDelete);  // says why, before asking
      EXPECT_EQ(Answer(IDOK), texts.noRecordToDelete);
      EXPECT_EQ(Answer(IDOK), std::nullopt);
      EXPECT_EQ(ReadData(kFiles[1]), emptyRecord);
      EXPECT_EQ(ReadData(kFiles[0]), records[0]);
    }
  }
  Type(kName, "NY");
  Click(kOverwrite);
  EXPECT_EQ(Answer(IDOK), std::nullopt);
  EXPECT_EQ(Names(), (std::vector<std::string>{"VANN", "ETANOL", "NY"}));
}

// "Søke" begins at the first record: VANN, the first record, is the answer for "H2O", before HYDROGENPEROKSID
// ("H2O2" holds "H2O"), which "-->" finds next; past it "-->" comes back to VANN.
TEST_F(ChemicalDatabaseUnmatchedAndCleared, SearchShowsAMatchingFirstRecordFirst) {
  ChemDbContext context;
  context.folder = Home().path();
  ASSERT_TRUE(AppendChemRecord(context, 1, {{3, "HYDROGENPEROKSID"}, {5, "7722-84-1"}, {8, "H2O2"}}));
  for (const LanguageTexts& texts : kLanguages) {
    SCOPED_TRACE(texts.language);
    SetLanguage(texts.language);
    Click(kClearSearch);
    Put(kFormulaSearch, "H2O");
    for (const auto& [button, shown] : {std::pair{kSearch, "VANN"}, {kFindNext, "HYDROGENPEROKSID"},
                                        {kFindNext, "VANN"}, {kFindNext, "HYDROGENPEROKSID"}, {kSearch, "VANN"}}) {
      Click(button);
      EXPECT_EQ(Field(kName), shown) << button;
      EXPECT_EQ(Field(kStatus), "") << button;
    }
  }
}

// A search refused for its search fields moves nothing: with ETANOL shown, Overskrive, Slette, Lagre and ">" act
// on ETANOL, not on the first record.
TEST_F(ChemicalDatabaseUnmatchedAndCleared, ARefusedSearchLeavesEveryPressOnTheRecordShown) {
  const std::string records[] = {ReadData(kFiles[0]), ReadData(kFiles[1])};
  const struct {
    int field;
    const char* text;
    const char* message;
  } refusals[] = {
      {kNameSearch, "a|b",
       "FOREKOMST AV RESERVERTE TEGN:\n\nEtt eller flere av søkefeltene\ninneholder reserverte tegn.\n"
       "Fjern eller erstatt tegnene (|) og (\\)!"_cp},
      {kNameSearch, "0123456789012345678901234567890123456789012345678",
       "TEKSTFELTINNOLD FOR STORT\n\nEtt eller flere søketekstfelt\ninneholder for mye tekst.\nDu må redusere "
       "tekstmengden!"_cp},
      {kFormulaSearch, "Qq",
       "FORMELFEIL I FORMELSØKEFELT:\n\nForsøk på å søke etter en ugyldig formel!\nSøking i kval./kvant.-modus "
       "krever korrekt intastet formel.\nErstatt innholdet i formelsøkefeltet med gyldig formel!"_cp},
  };
  const struct {
    int button;
    std::vector<std::string> names;
    const char* shown;
  } presses[] = {
      {kOverwrite, {"VANN", "ETANOL B", "ETANAL"}, "ETANOL B"},
      {kDelete, {"VANN", "ETANAL"}, "ETANAL"},
      {kSave, {"VANN", "ETANOL", "ETANOL B", "ETANAL"}, "ETANOL B"},
      {kNext, {"VANN", "ETANOL", "ETANAL"}, "ETANAL"},
  };
  const std::uint8_t keptSaveAfter = Driver().Call([] { return std::exchange(DbSaveAfterRecord, 1); });
  Click(kQualitativeQuantitative);  // a formula search that needs a formula that parses
  for (const auto& refusal : refusals) {
    for (const auto& press : presses) {
      SCOPED_TRACE(std::string(refusal.text) + " " + std::to_string(press.button));
      for (int i = 0; i < 2; ++i) WriteData(kFiles[i], records[i]);
      Click(kFirst);
      Click(kNext);
      ASSERT_EQ(Field(kName), "ETANOL");
      Click(kClearSearch);
      Put(refusal.field, refusal.text);
      Click(kSearch);
      EXPECT_EQ(Answer(IDOK), refusal.message);
      EXPECT_EQ(Field(kName), "ETANOL");
      Type(kName, "ETANOL B");
      Click(press.button);
      if (press.button == kDelete) {
        EXPECT_TRUE(Answer(IDYES));
      }
      EXPECT_EQ(Answer(IDOK), std::nullopt);
      EXPECT_EQ(Names(), press.names);
      EXPECT_EQ(Field(kName), press.shown);
    }
  }
  Driver().Call([keptSaveAfter] { return DbSaveAfterRecord = keptSaveAfter; });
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
