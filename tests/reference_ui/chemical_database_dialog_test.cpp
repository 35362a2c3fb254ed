// The chemical database dialog, its data-sheet window and quick-edit window through the driver, on a small
// two-file database: steps, searches, saving and deleting, the modeless chain and the HTML export.
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/atomic_file.h"
#include "base/cp1252_literal.h"
#include "base/regular_file.h"
#include "chemcore/language.h"
#include "platform/controls/control_messages.h"
#include "platform/dialogs/message_box.h"
#include "reference/chemical_database_run.h"
#include "reference/chemical_database_state.h"
#include "reference/database_dialog_logic.h"
#include "reference/database_engine_logic.h"
#include "reference/database_file_scan_logic.h"
#include "reference/database_record_logic.h"
#include "reference/database_index_logic.h"
#include "settings/settings.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/second_program.h"
#include "tests/reference/appended_record.h"
#include "tests/reference/record_names.h"
#include "tests/support/text_lines.h"
#include "tests/support/without_permission_override.h"

namespace {

constexpr int kNameSearch = 10143, kFormulaSearch = 10011, kQualitativeQuantitative = 116, kSearch = 221, kFindNext = 224, kStatus = 10054;
constexpr int kFirst = 170, kPrevious = 10075, kNext = 10076, kLast = 10080, kNextFile = 10127, kPreviousFile = 10128;
constexpr int kAbsolute = 10056, kRecordNumber = 10129, kFileName = 10126;
constexpr int kName = 10017, kFormula = 10034, kFormulaMass = 10020, kMeltingPoint = 10021, kDensity = 10109;
constexpr int kTolerance = 10012, kSave = 10046, kOverwrite = 10050, kDelete = 10049, kPageName = 10118, kMakeHtml = 10117;
constexpr int kShowSheet = 10058, kQuickEdit = 10088, kDeleteWarning = 10055;
constexpr int kSafetySection = 10062, kCloseSheet = 2;
constexpr int kRiskSection = 10061, kPhraseList = 10091, kComposed = 10090, kTransfer = 10098;
constexpr char kFileA[] = "dats/db/a.dat";

class ChemicalDatabaseDialog : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    WriteData("dats/opendats.dat", "* test index\ndats\\db\\a.dat\ndats\\db\\b.dat\navslutt.dat\n*\n");
    WriteData("avslutt.dat", "");
    std::filesystem::create_directories(Home().path() / "dats/db");  // a save creates no folder
    WriteData("dats/datfiles/fastedit/rsetn.dat", "R10 Brannfarlig. \nR11 Meget brannfarlig. \nR12 Ekstremt. \n");
    WriteData("dats/datfiles/fastedit/fsyhelse.dat", "T+-Meget giftig\nT-Giftig\n");
    ChemDbContext context;
    context.folder = Home().path();
    struct Row {
      int file;
      const char *name, *formula, *meltingPoint;
    };
    const Row rows[] = {{1, "METANOL", "CH3OH", "-97.6"}, {1, "ETANOL", "C2H5OH", "-114.1"},
                        {1, "EDDIKSYRE", "CH3COOH", "16.6"}, {2, "METAN", "CH4", "-182.5"},
                        {2, "ETANAL", "CH3CHO", "-123"}};
    for (const Row& row : rows) {
      ASSERT_TRUE(AppendChemRecord(context, row.file,
                                   {{3, row.name}, {8, row.formula}, {54, row.meltingPoint}, {170, "Tx"}}));
    }
    Open(&RunChemicalDatabaseDialog);
    database_ = Dialog();
  }

  std::string Field(int id) { return Driver().Text(Driver().Control(id, database_)); }
  // Name, absolute record number, record number, file.
  std::string Shown() {
    return Field(kName) + " " + Field(kAbsolute) + "/" + Field(kRecordNumber) + " " + Field(kFileName);
  }
  // The open message box's text, answered with `button`; none when no box is open.
  std::optional<std::string> Answer(int button) {
    const auto boxes = Driver().Call([] { return OpenMessageBoxes(); });
    if (boxes.empty()) return std::nullopt;
    HWND box = boxes.front().window;
    EXPECT_TRUE(Driver().Do([box, button] { PressMessageBoxButton(box, button); }));
    return boxes.front().text;
  }
  // Clicks a control of the given top-level window.
  void ClickIn(HWND top, int id) {
    const RECT rect = Driver().ScreenRect(Driver().Control(id, top));
    ASSERT_TRUE(Driver().Click({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2})) << Driver().error();
  }
  // Moves a modeless window beside the database dialog, so that clicks reach both.
  void MoveAside(HWND window, int y) {
    ASSERT_TRUE(Driver().Do([window, y] { SetWindowPos(window, nullptr, 940, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }));
  }
  // Puts each text into its section of the sheet, the last character typed.
  void TypeSections(HWND sheet, const std::vector<std::pair<int, std::string>>& sections) {
    for (const auto& [id, text] : sections) {
      HWND section = Driver().Control(id, sheet);
      const std::string start = text.substr(0, text.size() - 1);
      ASSERT_TRUE(Driver().Do([section, start] { SetWindowText(section, start.c_str()); }));
      ClickIn(sheet, id);
      STEP(PressKey("Ctrl+End"));
      STEP(TypeText(text.substr(text.size() - 1)));
    }
  }
  HWND Window(const char* caption) {
    for (HWND window : Driver().TopLevels()) {
      if (Driver().Text(window) == caption) return window;
    }
    return nullptr;
  }

  // Runs `script` in trebin-script on this data folder: a second program on the same files.
  void OtherProgram(const std::string& script) {
    const SecondProgramRun run =
        RunSecondProgram(Home().path(), "click 106\nexpect-window KJEMIKALIEDATABASE\n" + script + "key Escape\n");
    EXPECT_EQ(run.status, 0) << script << run.output;
  }
  std::vector<std::string> FileNames() {
    ChemDbContext context;
    context.folder = Home().path();
    return RecordNames(context);
  }

  // Every control of the database dialog once forward with Tab and back with Shift+Tab.
  void WalkFields() {
    for (const char* key : {"Tab", "Shift+Tab"}) {
      HWND start = Driver().Focus();
      int presses = 0;
      do {
        STEP(PressKey(key));
      } while (Driver().Focus() != start && ++presses < 300);
      ASSERT_EQ(Driver().Focus(), start) << key;
    }
  }

  HWND database_ = nullptr;
};

// A record as the program writes it: name, the data-sheet line, the empty line, then `after`.
std::string HandMadeRecord(const std::string& name, const std::string& sheet, const std::string& after) {
  std::string text = "\\\n";
  for (int slot = 2; slot <= 198; ++slot) text += (slot == 3 ? name : std::string()) + "\n";
  return text + sheet + "\n\n" + after;
}

TEST_F(ChemicalDatabaseDialog, StepsWalkRecordsAndDataFiles) {
  EXPECT_EQ(Shown(), "METANOL 1/1 a");
  struct Step {
    int button;
    const char* shown;
  };
  const Step steps[] = {
      {kNext, "ETANOL 2/2 a"},     {kNext, "EDDIKSYRE 3/3 a"},  {kNext, "METAN 4/1 b"},
      {kPrevious, "EDDIKSYRE 3/3 a"}, {kNextFile, "METAN 4/1 b"}, {kLast, "ETANAL 5/2 b"},
      {kNext, "METANOL 1/1 a"},    {kPrevious, "METANOL 1/1 a"}, {kLast, "ETANAL 5/2 b"},
      {kPreviousFile, "METANOL 1/1 a"}, {kFirst, "METANOL 1/1 a"},
  };
  for (const Step& step : steps) {
    Click(step.button);
    EXPECT_EQ(Shown(), step.shown) << step.button;
  }
}

TEST_F(ChemicalDatabaseDialog, SearchesFindMatchesFromTheFirstRecordAndWrap) {
  Click(kSearch);
  EXPECT_EQ(Field(kStatus), "Manglende søkedata"_cp);
  Put(kNameSearch, "etanol");
  Click(kNext);
  Click(kSearch);
  EXPECT_EQ(Shown(), "METANOL 1/1 a");  // "METANOL" holds "ETANOL"
  Click(kFindNext);
  EXPECT_EQ(Shown(), "ETANOL 2/2 a");
  Click(kFindNext);
  EXPECT_EQ(Shown(), "METANOL 1/1 a");  // nothing more: the first record
  struct Refused {
    const char* text;
    const char* message;
  };
  const Refused refused[] = {
      {"a|b", "FOREKOMST AV RESERVERTE TEGN:\n\nEtt eller flere av søkefeltene\ninneholder reserverte tegn.\n"
              "Fjern eller erstatt tegnene (|) og (\\)!"_cp},
      {"0123456789012345678901234567890123456789012345678",
       "TEKSTFELTINNOLD FOR STORT\n\nEtt eller flere søketekstfelt\ninneholder for mye tekst.\nDu må redusere "
       "tekstmengden!"_cp},
  };
  for (const Refused& r : refused) {
    Put(kNameSearch, r.text);
    Click(kFindNext);
    EXPECT_EQ(Answer(IDOK), r.message);
    EXPECT_EQ(Shown(), "METANOL 1/1 a");
  }
  // A formula search in the normalised mode needs a formula that parses.
  Put(kNameSearch, "");
  Click(kQualitativeQuantitative);
  Put(kFormulaSearch, "Qq");
  Click(kFindNext);
  EXPECT_EQ(Answer(IDOK), "FORMELFEIL I FORMELSØKEFELT:\n\nForsøk på å søke etter en ugyldig formel!\nSøking i "
                          "kval./kvant.-modus krever korrekt intastet formel.\nErstatt innholdet i formelsøkefeltet "
                          "med gyldig formel!"_cp);
  Put(kFormulaSearch, "CH3CHO");
  Click(kFindNext);
  EXPECT_EQ(Shown(), "ETANAL 5/2 b");
}

TEST_F(ChemicalDatabaseDialog, SaveAfterTheRecordShownWritesTheNewRecord) {
  Click(kNext);
  Type(kName, "propanol");
  Type(kFormula, "C3H7OH");
  Click(kSave);
  EXPECT_EQ(Shown(), "PROPANOL 3/3 a");
  EXPECT_EQ(Field(kFormulaMass).substr(0, 6), "60.095");
  const std::string file = ReadData(kFileA);
  EXPECT_EQ(std::count(file.begin(), file.end(), '\\'), 5);  // four records and the closing line
  EXPECT_NE(file.find("\nPROPANOL\n"), std::string::npos);
}

TEST_F(ChemicalDatabaseDialog, AFieldOfMoreThan48CharactersIsRefusedAndNothingWritten) {
  const std::string before = ReadData(kFileA);
  Type(kName, std::string(49, 'A'));
  Click(kSave);
  EXPECT_EQ(Answer(IDOK), "TEKSTFELTINNOLD FOR STORT\n\nEtt eller flere tekstfelt\ninneholder for mye tekst.\n"
                          "Reduser tekstmengden før lagring!"_cp);
  EXPECT_EQ(ReadData(kFileA), before);
}

TEST_F(ChemicalDatabaseDialog, DeleteAsksAndShowsTheRecordThatFollowed) {
  Click(kNext);
  Click(kDelete);
  EXPECT_EQ(Answer(IDNO), "SLETTING AV POST\n\nVil du virkelig slette denne posten?");
  EXPECT_EQ(Shown(), "ETANOL 2/2 a");
  Click(kDelete);
  EXPECT_TRUE(Answer(IDYES));
  EXPECT_EQ(Shown(), "EDDIKSYRE 2/2 a");
  Click(kDeleteWarning);  // no question from now on
  Click(kDelete);
  EXPECT_EQ(Shown(), "METAN 2/1 b");
}

TEST_F(ChemicalDatabaseDialog, NumberFieldsAreCheckedWhenLeft) {
  Type(kMeltingPoint, "");
  Click(kName);
  EXPECT_FALSE(Answer(IDOK));
  Type(kFormula, "Xq");
  Click(kName);
  EXPECT_NE(Field(kStatus), "");
  EXPECT_EQ(Field(kFormulaMass), "");
  Type(kTolerance, "x");
  Click(kName);
  EXPECT_EQ(Answer(IDOK), "TALLFEIL\n\nTREBIN har registrert feilaktig bruk av tallfelt!");
  EXPECT_EQ(Field(kTolerance), "1.100000");
}

TEST_F(ChemicalDatabaseDialog, ANumberFieldThatDoesNotParseIsEmptied) {
  Type(kDensity, "1,5");
  Click(kName);
  EXPECT_EQ(Answer(IDOK), "TALLFEIL\n\nTREBIN har registrert feilaktig bruk av tallfelt!");
  EXPECT_EQ(Field(kDensity), "");
}

TEST_F(ChemicalDatabaseDialog, MessageBoxButtonsSpeakTheProgramsLanguage) {
  const std::pair<int, std::vector<std::string>> cases[] = {{kLanguageNorwegian, {"Ja", "Nei"}},
                                                            {kLanguageEnglish, {"Yes", "No"}}};
  const std::int32_t kept = Driver().Call([] { return std::exchange(DbNoDeleteWarning, 0); });  // asks first
  for (const auto& [language, labels] : cases) {
    SCOPED_TRACE(language);
    SetLanguage(language);
    Click(kDelete);
    const auto boxes = Driver().Call([] { return OpenMessageBoxes(); });
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().buttons, labels);
    EXPECT_EQ(Answer(IDNO), boxes.front().text);
  }
  Driver().Call([kept] { return DbNoDeleteWarning = kept; });
}

TEST_F(ChemicalDatabaseDialog, AfterTheNumberErrorTheNextClickAndTypingGoWhereThePointerIs) {
  constexpr int kColour = 10028;
  Type(kDensity, "abc");
  Click(kName);
  ASSERT_EQ(Driver().Call([] { return OpenMessageBoxes(); }).size(), 1u);
  Click(IDOK);
  Type(kColour, "rod");
  EXPECT_EQ(Field(kColour), "rod");
  EXPECT_EQ(Field(kName), "METANOL");
  EXPECT_EQ(Driver().Capture(), nullptr);
}

// A hazard list that cannot be read is said when the sheet opens; its combo stays empty.
TEST_F(ChemicalDatabaseDialog, AHazardListThatCannotBeReadIsSaidWhenTheSheetOpens) {
  const char* const file = "dats/datfiles/fastedit/fsybrann.dat";
  std::filesystem::remove(Home().path() / file);
  std::filesystem::create_directory(Home().path() / file);
  Click(kShowSheet);
  EXPECT_EQ(TakeMessageBox(), std::string("LESEFEIL\n\nFilen kunne ikke leses:\n") + file + "\n\nDet er en mappe.");
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  ASSERT_NE(Window("RISIKO/SIKKERHET"), nullptr);
}

TEST_F(ChemicalDatabaseDialog, TheDataSheetFollowsTheRecordAndIsStoredBeforeSaving) {
  Click(kShowSheet);
  HWND sheet = Window("RISIKO/SIKKERHET");
  ASSERT_NE(sheet, nullptr);
  MoveAside(sheet, 0);
  EXPECT_EQ(Driver().Text(Driver().Control(10183, sheet)), "T+-Meget giftig");
  // A '|' typed into a section is stored as '#' when the database is activated; the save then asks.
  ClickIn(sheet, kRiskSection);
  ASSERT_TRUE(Driver().TypeText("a|b"));
  ClickIn(database_, kNext);  // back in the database: the sheet was stored, then the next record loaded into it
  EXPECT_EQ(Driver().Text(Driver().Control(kRiskSection, sheet)), "");
  ClickIn(database_, kPrevious);
  ClickIn(sheet, kRiskSection);
  ASSERT_TRUE(Driver().TypeText("a|b"));
  ClickIn(database_, kName);
  Type(kName, "NY");
  Click(kSave);
  EXPECT_EQ(Answer(IDYES), "RESERVERTE TEGN\n\nLagre, selv om databladets\n'|'-tegn er eller vil bli\n"
                           "erstattet med '#'-tegn?");
  EXPECT_EQ(Shown(), "NY 2/2 a");
  EXPECT_NE(ReadData(kFileA).find("\n|a#b|||||||||\n"), std::string::npos);
}

TEST_F(ChemicalDatabaseDialog, QuickEditHandsSelectedPhrasesToTheirSection) {
  Click(kShowSheet);
  HWND sheet = Window("RISIKO/SIKKERHET");
  MoveAside(sheet, 0);
  ClickIn(sheet, kQuickEdit);
  HWND quick = Window("HURTIGREDIGERING");
  ASSERT_NE(quick, nullptr);
  MoveAside(quick, 520);
  ClickListItem(kPhraseList, 2);
  ClickListItem(kPhraseList, 0);
  EXPECT_EQ(Driver().Text(Driver().Control(kComposed, quick)), "R10 Brannfarlig. R12 Ekstremt. ");
  Click(kTransfer);
  EXPECT_EQ(Driver().ActiveWindow(), sheet);
  EXPECT_EQ(Driver().Text(Driver().Control(kRiskSection, sheet)), "R10 Brannfarlig. R12 Ekstremt. ");
  // Closing the database closes both windows.
  ASSERT_TRUE(Driver().CloseWindow(database_));
  EXPECT_EQ(Window("RISIKO/SIKKERHET"), nullptr);
  EXPECT_EQ(Window("HURTIGREDIGERING"), nullptr);
  EXPECT_EQ(DataSheetSyncState, 0);
}

TEST_F(ChemicalDatabaseDialog, HtmlExportNeedsAShortPlainPageName) {
  struct Case {
    const char* name;
    const char* message;  // null: written
  };
  const Case cases[] = {
      {"abcdefgh", "TEGNSTRENGOVERSKRIDELSE:\n\nFilnavn kan ikke inneholde mer enn 7 tegn!"},
      {"../x", "UGYLDIG FILNAVN\n\nFilnavn kan bare inneholde bokstavene A-Z, a-z, sifrene 0-9, '-' og '_'!"},
      {"", "UGYLDIG FILNAVN\n\nFilnavn kan bare inneholde bokstavene A-Z, a-z, sifrene 0-9, '-' og '_'!"},
      {"metanol", nullptr},
  };
  for (const Case& c : cases) {
    Type(kPageName, c.name);
    Click(kMakeHtml);
    const auto message = Answer(IDOK);
    if (c.message) {
      EXPECT_EQ(message, c.message);
    } else {
      EXPECT_FALSE(message);
    }
  }
  EXPECT_FALSE(DataExists("x.htm"));
  EXPECT_NE(ReadData("dats/htmfiles/metanol.htm").find("METANOL"), std::string::npos);
  EXPECT_NE(ReadData("dats/htmfiles/metanol.htm").find("htmutil/Tx.GIF"), std::string::npos);
  EXPECT_TRUE(DataExists("dats/htmfiles/metanol1.htm"));
}

TEST_F(ChemicalDatabaseDialog, HtmlPagesThatCannotBeWrittenSayWhy) {
  struct Case {
    const char* name;
    std::function<void()> block;
    std::vector<std::string> messages;
  };
  const Case cases[] = {
      {"metanol", [this] { std::filesystem::create_directories(Home().path() / "dats/htmfiles/metanol.htm"); },
       {"SKRIVEFEIL\n\nFilen kunne ikke skrives:\nmetanol.htm\n\nDet er en mappe."}},
      {"etanol",
       [this] {
         std::filesystem::remove_all(Home().path() / "dats/htmfiles");
         WriteData("dats/htmfiles", "a file in the folder's place");
       },
       {"SKRIVEFEIL\n\nFilen kunne ikke skrives:\netanol.htm\n\nEn fil st\xE5r der en mappe skulle v\xE6re.",
        "SKRIVEFEIL\n\nFilen kunne ikke skrives:\netanol1.htm\n\nEn fil st\xE5r der en mappe skulle v\xE6re."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.block();
    Type(kPageName, c.name);
    Click(kMakeHtml);
    for (const std::string& message : c.messages) EXPECT_EQ(Answer(IDOK), message);
    EXPECT_FALSE(Answer(IDOK));
  }
}

}  // namespace

namespace {

using Names = std::vector<std::string>;

TEST_F(ChemicalDatabaseDialog, OverwriteChangesTheRecordShownAfterAnotherProgramMovedIt) {
  Click(kNext);
  ASSERT_EQ(Shown(), "ETANOL 2/2 a");
  // The other program saves a record before the first one.
  OtherProgram("click 10048\nsettext 10017 \"ANNEN\"\nclick 10046\nexpect 10017 \"ANNEN\"\n");
  Type(kName, "ETANOL 96");
  Click(kOverwrite);
  EXPECT_FALSE(Answer(IDOK));
  EXPECT_EQ(FileNames(), (Names{"ANNEN", "METANOL", "ETANOL 96", "EDDIKSYRE", "METAN", "ETANAL"}));
  EXPECT_EQ(Shown(), "ETANOL 96 3/3 a");
}

TEST_F(ChemicalDatabaseDialog, OverwriteNumbersTheRecordAnewAfterAnotherProgramRewroteTheFileToTheSameSize) {
  Click(kNext);
  ASSERT_EQ(Shown(), "ETANOL 2/2 a");
  // The other program puts two records of the same bytes in all in the place of the first, so ETANOL keeps its
  // place in the file but is the third record now.
  const std::string before = ReadData(kFileA);
  const std::size_t second = before.find("\\\n", 1);
  std::string split = "\\\n\nTO\n\\\n\nDELT\n";
  split.append(second - split.size(), '\n');
  std::string error;
  ASSERT_TRUE(RewriteFileAtomically(Home().path() / kFileA, split + before.substr(second), &error)) << error;
  Type(kName, "ETANOL 96");
  Click(kOverwrite);
  EXPECT_FALSE(Answer(IDOK));
  EXPECT_EQ(FileNames(), (Names{"TO", "DELT", "ETANOL 96", "EDDIKSYRE", "METAN", "ETANAL"}));
  EXPECT_EQ(Shown(), "ETANOL 96 3/3 a");
}

TEST_F(ChemicalDatabaseDialog, ARecordAnotherProgramDeletedIsNeitherOverwrittenNorDeletedHere) {
  for (const int button : {kOverwrite, kDelete}) {
    Click(kFirst);
    Click(kNext);
    ASSERT_EQ(Shown(), "ETANOL 2/2 a");
    OtherProgram("click 10076\nexpect 10017 \"ETANOL\"\nclick 10049\nanswer \"Yes\"\nexpect 10017 \"EDDIKSYRE\"\n");
    const std::string before = ReadData(kFileA);
    Type(kName, "NY");
    Click(button);
    if (button == kDelete) {
      EXPECT_TRUE(Answer(IDYES));
    }
    EXPECT_EQ(Answer(IDOK), "FILEN ER ENDRET\n\nEt annet program har endret filen:\ndats/db/a.dat\n\n"
                            "Posten du valgte, finnes ikke lenger, og ingenting er skrevet.\nNavnelisten er lest på nytt."_cp);
    EXPECT_EQ(ReadData(kFileA), before);
    // The name list was read again: the name the other program removed is gone from it.
    HWND combo = Driver().Control(kNameSearch, database_);
    const auto names = Driver().Call([combo] { return ::SendMessage(combo, CB_GETCOUNT, 0, 0); });
    EXPECT_EQ(names, static_cast<LRESULT>(FileNames().size()));
    // Put the record back for the next round.
    ChemDbContext context;
    context.folder = Home().path();
    ChemDbCursor cursor;
    cursor.record = 1;
    ChemRecord record;
    record.slots[3] = "ETANOL";
    ASSERT_TRUE(RunChemDbOperation(context, cursor, ChemDbOperation::kInsertAfter, record).ok);
  }
}

TEST_F(ChemicalDatabaseDialog, ADataFileThatIsNoRegularFileNeitherHangsNorAbortsAndSaysWhy) {
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path&);
    const char* reason;
  };
  const Case cases[] = {
      {"folder", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }, "Det er en mappe."},
      {"FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0644); }, "Det er ikke en vanlig fil."},
      {"/dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "Det er ikke en vanlig fil."},
  };
  const std::filesystem::path file = Home().path() / kFileA;
  const std::string content = ReadData(kFileA);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(file);
    WriteData(kFileA, content);
    Click(kFirst);
    ASSERT_EQ(Shown(), "METANOL 1/1 a");
    std::filesystem::remove(file);
    c.make(file);
    Type(kName, "NY");
    Click(kSave);
    EXPECT_EQ(Answer(IDOK), "SKRIVEFEIL\n\nFilen kunne ikke skrives:\ndats/db/a.dat\n\n" + std::string(c.reason));
    Click(kFirst);
    EXPECT_EQ(Shown(), "METAN 1/1 b");
  }
}

TEST_F(ChemicalDatabaseDialog, WithoutADataFileTheSaveSaysWhichListHasNone) {
  WriteData("dats/opendats.dat", "* no data files\n");
  Type(kName, "NY");
  Click(kSave);
  EXPECT_EQ(Answer(IDOK), "SKRIVEFEIL\n\nFilen kunne ikke skrives:\ndats/opendats.dat\n\n"
                          "Registeret viser ingen datafil for posten."_cp);
}

}  // namespace

namespace {

// Field line n of record `record` (1 = first) of a data file, with its line end: slot n + 1.
std::string FieldLine(const std::string& file, int record, int slot) {
  std::size_t at = 0;
  for (int separators = 0; separators < record; at = file.find('\n', at) + 1) {
    if (file[at] == '\\') ++separators;
  }
  for (int line = 1; line < slot - 1; ++line) at = file.find('\n', at) + 1;
  return file.substr(at, file.find('\n', at) + 1 - at);
}

TEST_F(ChemicalDatabaseDialog, OverwriteKeepsWhatTheRecordHoldsWhereTheDialogHasNoField) {
  // A hand-made record: slots the dialog shows nowhere, one line too long for a field, one with CR LF.
  const std::vector<std::pair<int, std::string>> hidden = {
      {2, "NOKKEL\n"}, {9, "further name\n"}, {35, "1.5\n"}, {84, "20\n"},
      {120, std::string(60, 'h') + "\n"}, {150, "crlf\r\n"}};
  std::string record = "\\\n";
  for (int slot = 2; slot <= 199; ++slot) {
    std::string line = slot == 3 ? "METANOL\n" : slot == 8 ? "CH3OH\n" : "\n";
    for (const auto& [kept, text] : hidden) {
      if (kept == slot) line = text;
    }
    record += line;
  }
  WriteData(kFileA, record + "\n\\\n");
  Click(kFirst);
  ASSERT_EQ(Shown(), "METANOL 1/1 a");
  constexpr int kColour = 10028;
  Type(kColour, "klar");
  Click(kOverwrite);
  EXPECT_FALSE(Answer(IDOK));
  const std::string file = ReadData(kFileA);
  EXPECT_EQ(FieldLine(file, 1, 14), "klar\n");
  for (const auto& [slot, text] : hidden) EXPECT_EQ(FieldLine(file, 1, slot), text) << slot;
  EXPECT_EQ(FieldLine(file, 1, 11), "H4CO\n");  // computed from the formula at every write
}

TEST_F(ChemicalDatabaseDialog, FieldsEnteredAndLeftWithoutTypingKeepTheRecordsTextOnOverwriteAndSave) {
  // A hand-made record: hazard codes longer than the three characters the data sheet shows, a number the
  // number fields' rule empties, and in every other field a number with a blank in front, which that rule
  // takes out. The formula and the mass computed from it are written by their own rules.
  constexpr int kColour = 10028;
  std::vector<std::pair<int, std::string>> held = {{169, "N123"}, {170, "Xn,C"}, {171, "F+Ox"}, {54, "ca. -98"}};
  for (const RecordField& field : kRecordFields) {
    if (field.id != kColour && field.slot != 8 && field.slot != 10 && field.slot != 54)
      held.emplace_back(field.slot, " " + std::to_string(field.slot) + ".5");
  }
  std::string record = "\\\n";
  for (int slot = 2; slot <= 199; ++slot) {
    std::string line = slot == 8 ? "CH3OH" : "";
    for (const auto& [kept, text] : held) {
      if (kept == slot) line = text;
    }
    record += line + "\n";
  }
  WriteData(kFileA, record + "\n\\\n");
  Click(kFirst);
  ASSERT_EQ(Field(kName), " 3.5");
  const struct {
    int button;
    int record;
  } writes[] = {{kOverwrite, 1}, {kSave, 2}};
  for (const auto& write : writes) {
    SCOPED_TRACE(write.button);
    for (const RecordField& field : kRecordFields) Click(field.id);
    EXPECT_FALSE(Answer(IDOK));
    Type(kColour, "klar");
    Click(write.button);
    EXPECT_FALSE(Answer(IDOK));
    const std::string file = ReadData(kFileA);
    EXPECT_EQ(FieldLine(file, write.record, 14), "klar\n");
    for (const auto& [slot, text] : held) EXPECT_EQ(FieldLine(file, write.record, slot), text + "\n") << slot;
  }
}

TEST_F(ChemicalDatabaseDialog, OverwriteAndDeleteWithNoRecordShownDoNothing) {
  const std::int32_t kept = Driver().Call([] { return std::exchange(DbNoDeleteWarning, 0); });  // asks first
  for (const char* empty : {"", "\\\n"}) {
    SCOPED_TRACE(empty);
    WriteData("dats/opendats.dat", "dats\\db\\e.dat\navslutt.dat\n*\n");
    WriteData("dats/db/e.dat", empty);
    Click(kFirst);
    ASSERT_EQ(Shown(), " / ");
    Type(kName, "NY");
    Click(kOverwrite);
    EXPECT_EQ(Answer(IDOK),
              "INGEN POST VIST\n\nFeltene viser ingen post fra databasen.\nFinn posten som skal overskrives!");
    Click(kDelete);  // says why, before asking
    EXPECT_EQ(Answer(IDOK),
              "INGEN POST VIST\n\nFeltene viser ingen post fra databasen.\nFinn posten som skal slettes!");
    EXPECT_FALSE(Answer(IDOK));
    EXPECT_EQ(ReadData("dats/db/e.dat"), empty);
  }
  Driver().Call([kept] { return DbNoDeleteWarning = kept; });
}

// Another program saves a record in front of METANOL, the first record of a.dat, while this one shows `from`.
TEST_F(ChemicalDatabaseDialog, StepsGoFromTheRecordShownAfterAnotherProgramSavedBeforeIt) {
  const std::string fileA = ReadData(kFileA);
  const struct {
    const char* from;
    int nexts;  // ">" from the first record to `from`
    const char* search;  // typed into the name search, or null
    int button;
    const char* shown;
  } cases[] = {
      {"ETANAL 5/2 b", 4, nullptr, kPrevious, "METAN 5/1 b"},
      {"METAN 4/1 b", 3, nullptr, kNext, "ETANAL 6/2 b"},
      {"ETANOL 2/2 a", 1, nullptr, kPrevious, "METANOL 2/2 a"},
      {"ETANOL 2/2 a", 1, nullptr, kNext, "EDDIKSYRE 4/4 a"},
      {"METAN 4/1 b", 3, "ETANAL", kFindNext, "ETANAL 6/2 b"},
      {"METAN 4/1 b", 3, nullptr, kSave, "METAN 6/2 b"},  // last: it changes b.dat
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + std::to_string(c.button));
    WriteData(kFileA, fileA);
    Put(kNameSearch, "");
    Click(kFirst);
    for (int i = 0; i < c.nexts; ++i) Click(kNext);
    ASSERT_EQ(Shown(), c.from);
    OtherProgram("click 10048\nsettext 10017 \"ANNEN\"\nclick 10046\nexpect 10017 \"ANNEN\"\n");
    if (c.search) Put(kNameSearch, c.search);
    Click(c.button);
    EXPECT_EQ(Shown(), c.shown);
  }
}

TEST_F(ChemicalDatabaseDialog, IndexLinesThatLeaveTheDataFolderAreSkippedAndNamed) {
  const std::filesystem::path home = Home().path();
  const std::string outside = home.filename().string() + "-outside";
  const std::string absolute = (home.parent_path() / (outside + "-abs") / "abs.dat").string();
  const struct {
    std::string line;  // the first line of the index, before a usable "dats\db\a.dat"
    std::string shown;
  } cases[] = {
      {"..\\" + outside + "\\rel.dat", "..\\" + outside + "\\rel.dat"},
      {absolute, absolute},
      {"dats\\db\\a.dat\rdats\\x\\c.dat\r", "dats\\db\\a.dat^Mdats\\x\\c.dat"},
      {"\x01\x02junk\\x\x7f.dat", "^A^Bjunk\\x^?.dat"},
  };
  const auto entries = [&home] {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) names.push_back(entry.path());
    std::ranges::sort(names);
    return names;
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    ASSERT_TRUE(Driver().PressKey("Escape"));
    WriteData("dats/opendats.dat", c.line + "\ndats\\db\\a.dat\navslutt.dat\n*\n");
    const auto before = entries();
    Open(&RunChemicalDatabaseDialog);
    EXPECT_EQ(Answer(IDOK), "UGYLDIG LINJE I REGISTERET\n\nDenne linjen i dats/opendats.dat er hoppet over,\n"
                            "fordi den peker ut av datamappen\neller inneholder kontrolltegn:\n\n" + c.shown);
    database_ = Dialog();
    EXPECT_EQ(Shown(), "METANOL 1/1 a");
    Type(kName, "NY");
    Click(kSave);
    EXPECT_FALSE(Answer(IDOK));
    EXPECT_EQ(Shown(), "NY 2/2 a");
    EXPECT_EQ(entries(), before);
    EXPECT_FALSE(std::filesystem::exists(home.parent_path() / outside));
    EXPECT_FALSE(std::filesystem::exists(home.parent_path() / (outside + "-abs")));
    std::filesystem::remove_all(home.parent_path() / outside);
    std::filesystem::remove_all(home.parent_path() / (outside + "-abs"));
  }
}

// An index past what an index may hold (more lines than any index, or more bytes than a data file) is refused
// whole with a box naming it and the limit; the dialog opens on no data file.
TEST_F(ChemicalDatabaseDialog, AnIndexPastItsLimitsIsRefusedWithABoxNamingIt) {
  const struct {
    const char* what;
    std::string index;
    std::string message;
  } cases[] = {
      {"line feeds", std::string(kIndexLineLimit, '\n') + "dats\\db\\a.dat\n",
       "FOR MANGE LINJER\n\nFilen har for mange linjer til \xE5 bli lest:\ndats/opendats.dat\n\n"
       "En liste kan ha h\xF8yst 1 000 linjer."},
      {"one line of pieces", std::string(kIndexLineLimit * kIndexLineBufferDialog, 'x') + "\ndats\\db\\a.dat\n",
       "FOR MANGE LINJER\n\nFilen har for mange linjer til \xE5 bli lest:\ndats/opendats.dat\n\n"
       "En liste kan ha h\xF8yst 1 000 linjer."},
      {"over the size cap", "dats\\db\\a.dat\n" + std::string(kDataFileByteLimit, '\n'),
       "FOR STOR FIL\n\nFilen er for stor til \xE5 bli lest:\ndats/opendats.dat\n\n"
       "En datafil kan v\xE6re p\xE5 h\xF8yst 16 MB (16 777 216 byte)."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Driver().PressKey("Escape"));
    WriteData("dats/opendats.dat", c.index);
    Open(&RunChemicalDatabaseDialog);
    EXPECT_EQ(Answer(IDOK), c.message);
    EXPECT_EQ(Answer(IDOK), std::nullopt);
    database_ = Dialog();
    EXPECT_EQ(Field(kName), "");
  }
}

// Index paths that name a folder, a FIFO or a device are named in the box of skipped lines; the dialog opens
// without waiting on them and shows the data file that is one.
TEST_F(ChemicalDatabaseDialog, IndexPathsOfNoRegularFileAreNamedAsSkipped) {
  ASSERT_TRUE(Driver().PressKey("Escape"));
  std::filesystem::create_directories(Home().path() / "dats/db/mappe.dat");
  ASSERT_EQ(::mkfifo((Home().path() / "dats/db/fifo.dat").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", Home().path() / "dats/db/null.dat");
  WriteData("dats/opendats.dat",
            "dats\\db\\mappe.dat\ndats\\db\\fifo.dat\n..\\ut.dat\ndats\\db\\null.dat\ndats\\db\\a.dat\n"
            "dats\\db\\mangler.dat\navslutt.dat\n*\n");
  Open(&RunChemicalDatabaseDialog);
  EXPECT_EQ(Answer(IDOK),
            "UGYLDIG LINJE I REGISTERET\n\nDenne linjen i dats/opendats.dat er hoppet over,\nfordi den peker ut av "
            "datamappen\neller inneholder kontrolltegn:\n\n..\\ut.dat\n\nDisse datafilene i dats/opendats.dat er "
            "hoppet over,\nfordi de ikke er vanlige filer\n(en mappe, en FIFO eller en enhet):\n\ndats\\db\\mappe.dat\n"
            "dats\\db\\fifo.dat\ndats\\db\\null.dat");
  EXPECT_EQ(Answer(IDOK), std::nullopt);
  database_ = Dialog();
  EXPECT_EQ(Shown(), "METANOL 1/1 a");
}

// Whichever folder on the way is missing, the message says so.
TEST_F(ChemicalDatabaseDialog, ASaveCreatesNoFolderAndSaysWhy) {
  for (const auto& [file, shown] : {std::pair{"dats\\ny\\c.dat", "dats/ny/c.dat"},
                                     std::pair{"dats\\ny\\mappe\\n.dat", "dats/ny/mappe/n.dat"}}) {
    SCOPED_TRACE(file);
    WriteData("dats/opendats.dat", std::string(file) + "\navslutt.dat\n*\n");
    Click(kFirst);
    Type(kName, "NY");
    Click(kSave);
    EXPECT_EQ(Answer(IDOK), "SKRIVEFEIL\n\nFilen kunne ikke skrives:\n" + std::string(shown) +
                                "\n\nFilen eller mappen finnes ikke.");
    EXPECT_FALSE(DataExists("dats/ny"));
  }
}

}  // namespace

namespace {

// A hand-made record of the given name, every other line empty.
std::string NamedRecord(const std::string& name) {
  std::string record = "\\\n";
  for (int slot = 2; slot <= 199; ++slot) record += (slot == 3 ? name : "") + "\n";
  return record;
}

// While this program shows ETANOL, the second record of a.dat, the index gets a data file in front of a.dat.
TEST_F(ChemicalDatabaseDialog, StepsAndSavesStayWithTheShownRecordsDataFileWhenTheIndexChanges) {
  const std::string fileA = ReadData(kFileA);
  const std::string index = ReadData("dats/opendats.dat");
  WriteData("dats/db/c.dat", NamedRecord("C1") + NamedRecord("C2") + "\\\n");
  const struct {
    int button;
    const char* shown;
    Names names;
  } cases[] = {
      {kNext, "EDDIKSYRE 5/3 a", {}},
      {kPrevious, "METANOL 3/1 a", {}},
      {kNextFile, "METAN 6/1 b", {}},
      {kPreviousFile, "C1 1/1 c", {}},
      {kOverwrite, "NY 4/2 a", {"C1", "C2", "METANOL", "NY", "EDDIKSYRE", "METAN", "ETANAL"}},
      {kSave, "NY 5/3 a", {"C1", "C2", "METANOL", "ETANOL", "NY", "EDDIKSYRE", "METAN", "ETANAL"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    WriteData(kFileA, fileA);
    WriteData("dats/opendats.dat", index);
    Click(kFirst);
    Click(kNext);
    ASSERT_EQ(Shown(), "ETANOL 2/2 a");
    WriteData("dats/opendats.dat", "dats\\db\\c.dat\n" + index);
    Type(kName, "NY");
    Click(c.button);
    EXPECT_FALSE(Answer(IDOK));
    EXPECT_EQ(Shown(), c.shown);
    if (!c.names.empty()) {
      EXPECT_EQ(FileNames(), c.names);
    }
  }
}

// Two records of the same bytes: the one shown is the one changed and stepped from, also after another program
// saved a record in front of both.
TEST_F(ChemicalDatabaseDialog, TheShownOneOfTwoRecordsOfTheSameBytesIsTheOneChanged) {
  const std::string twice = NamedRecord("X") + NamedRecord("Z") + NamedRecord("X") + NamedRecord("Y") + "\\\n";
  const struct {
    int button;
    const char* shown[2];  // alone, and after the other program's save
    Names names[2];
  } cases[] = {
      {kOverwrite, {"NY 3/3 a", "NY 4/4 a"},
       {{"X", "Z", "NY", "Y", "METAN", "ETANAL"}, {"ANNEN", "X", "Z", "NY", "Y", "METAN", "ETANAL"}}},
      {kDelete,
       {"Y 3/3 a", "Y 4/4 a"},
       {{"X", "Z", "Y", "METAN", "ETANAL"}, {"ANNEN", "X", "Z", "Y", "METAN", "ETANAL"}}},
      {kPrevious, {"Z 2/2 a", "Z 3/3 a"}, {}},
      {kNext, {"Y 4/4 a", "Y 5/5 a"}, {}},
  };
  const std::int32_t kept = Driver().Call([] { return std::exchange(DbNoDeleteWarning, 1); });  // asks nothing
  for (const auto& c : cases) {
    for (const int otherSaves : {0, 1}) {
      SCOPED_TRACE(std::to_string(c.button) + (otherSaves ? " after the other's save" : ""));
      WriteData(kFileA, twice);
      Click(kFirst);
      Click(kNext);
      Click(kNext);
      ASSERT_EQ(Shown(), "X 3/3 a");
      if (otherSaves) OtherProgram("click 10048\nsettext 10017 \"ANNEN\"\nclick 10046\nexpect 10017 \"ANNEN\"\n");
      Type(kName, "NY");
      Click(c.button);
      EXPECT_FALSE(Answer(IDOK));
      EXPECT_EQ(Shown(), c.shown[otherSaves]);
      if (!c.names[otherSaves].empty()) {
        EXPECT_EQ(FileNames(), c.names[otherSaves]);
      }
    }
  }
  Driver().Call([kept] { return DbNoDeleteWarning = kept; });
}

TEST_F(ChemicalDatabaseDialog, AnUntouchedOverwriteKeepsEveryByteOfTheRecord) {
  // A line after the record's last one, and a data-sheet line of 3996 bytes: with its line feed the longest
  // line the reader takes whole.
  const std::string sheet = std::string(3000, 'a') + "\x07" + std::string(986, 'b') + "|||||||||";
  ASSERT_EQ(sheet.size() + 1, kMaxDataLineLength);
  const std::string lf =
      HandMadeRecord("METANOL", "", "etter siste linje\n\n") + HandMadeRecord("ETANOL", sheet, "") + "\\\n";
  for (const std::string& file : {lf, WithCrLf(lf)}) {
    SCOPED_TRACE(file == lf ? "LF" : "CR LF");
    WriteData(kFileA, file);
    Click(kFirst);
    for (const char* shown : {"METANOL 1/1 a", "ETANOL 2/2 a"}) {
      ASSERT_EQ(Shown(), shown);
      WalkFields();
      Click(kOverwrite);
      EXPECT_FALSE(Answer(IDYES));
      EXPECT_EQ(ReadData(kFileA), file);
      Click(kNext);
    }
  }
}

TEST_F(ChemicalDatabaseDialog, ARecordWithADataSheetLineTooLongToReadIsWrittenAsTwoHundredLines) {
  WriteData(kFileA, HandMadeRecord("METANOL", std::string(4100, 'c') + "|||||||||", "") + "\\\n");
  Click(kFirst);
  Click(kOverwrite);
  EXPECT_EQ(Answer(IDYES), "TEKSTOVERSKRIDELSE\n\nLagre, selv om tekst er blitt fjernet\nfra RISIKO/SIKKERHET?");
  const std::string written = ReadData(kFileA);
  const DataFileLayout layout = ScanDataFileLayout(Home().path() / kFileA);
  ASSERT_EQ(layout.records.size(), 1u);
  EXPECT_EQ(layout.records[0].lineCount, 199);
  Click(kOverwrite);
  EXPECT_FALSE(Answer(IDYES));
  EXPECT_EQ(ReadData(kFileA), written);
}

// Text the sheet cannot store stays in it, closed and opened again, until the save has asked: "No" keeps it
// for the user to shorten, "Yes" saves the sheet without it.
TEST_F(ChemicalDatabaseDialog, TextTheDataSheetCannotStoreStaysUntilTheSaveHasAsked) {
  const std::string risks(2500, 'a'), safety(2000, 'b');
  const char* const question = "TEKSTOVERSKRIDELSE\n\nLagre, selv om tekst er blitt fjernet\nfra RISIKO/SIKKERHET?";
  Click(kShowSheet);
  HWND sheet = Window("RISIKO/SIKKERHET");
  ASSERT_NE(sheet, nullptr);
  MoveAside(sheet, 0);
  TypeSections(sheet, {{kRiskSection, risks}, {kSafetySection, safety}});
  ClickIn(sheet, kCloseSheet);
  EXPECT_EQ(Answer(IDOK), "TEKSTOVERSKRIDELSE\n\nTeksten i Sikkerhetssetninger f\xE5r ikke plass i databladet.\n"
                          "Den blir st\xE5" "ende til posten lagres; da blir du spurt\nom den skal fjernes.");
  EXPECT_EQ(Window("RISIKO/SIKKERHET"), nullptr);

  Click(kShowSheet);
  sheet = Window("RISIKO/SIKKERHET");
  ASSERT_NE(sheet, nullptr);
  MoveAside(sheet, 0);
  EXPECT_EQ(Driver().Text(Driver().Control(kSafetySection, sheet)), safety);
  ClickIn(database_, kName);
  const std::string file = ReadData(kFileA);
  // A page made of the sheet asks too, and "No" makes no page.
  Type(kPageName, "utkast");
  Click(kMakeHtml);
  EXPECT_EQ(Answer(IDNO), question);
  EXPECT_FALSE(DataExists("dats/htmfiles/utkast.htm"));
  Click(kOverwrite);
  EXPECT_EQ(Answer(IDNO), question);
  EXPECT_EQ(ReadData(kFileA), file);
  EXPECT_EQ(Driver().Text(Driver().Control(kSafetySection, sheet)), safety);
  Click(kOverwrite);
  EXPECT_EQ(Answer(IDYES), question);
  EXPECT_NE(ReadData(kFileA).find("\n|" + risks + "|||||||||\n"), std::string::npos);
  EXPECT_EQ(Driver().Text(Driver().Control(kRiskSection, sheet)), risks);
  EXPECT_EQ(Driver().Text(Driver().Control(kSafetySection, sheet)), "");
}

// Only text is left out: empty sections past the sheet's count are stored as they are, without a question.
TEST_F(ChemicalDatabaseDialog, EmptySectionsPastTheSheetsCountAreNoTextLeftOut) {
  const std::string first(2000, 'a'), risks(1980, 'b');
  Click(kShowSheet);
  HWND sheet = Window("RISIKO/SIKKERHET");
  ASSERT_NE(sheet, nullptr);
  MoveAside(sheet, 0);
  TypeSections(sheet, {{10060, first}, {kRiskSection, risks}});
  ClickIn(database_, kName);
  Click(kOverwrite);
  EXPECT_EQ(Answer(IDYES), std::nullopt);
  EXPECT_NE(ReadData(kFileA).find("\n" + first + "|" + risks + "|||||||||\n"), std::string::npos);
  ClickIn(sheet, kCloseSheet);
  EXPECT_EQ(Answer(IDOK), std::nullopt);
}

TEST_F(ChemicalDatabaseDialog, ASectionTooLongToStoreIsRefusedWhenTyped) {
  Click(kShowSheet);
  HWND sheet = Window("RISIKO/SIKKERHET");
  ASSERT_NE(sheet, nullptr);
  MoveAside(sheet, 0);
  const std::string fits(3978, 'a');  // with a 'b' and the ten '|' the sheet's 3990 less one
  HWND section = Driver().Control(kRiskSection, sheet);
  ASSERT_TRUE(Driver().Do([section, fits] { SetWindowText(section, fits.c_str()); }));
  ClickIn(sheet, kRiskSection);
  ASSERT_TRUE(Driver().PressKey("Ctrl+End"));
  ASSERT_TRUE(Driver().TypeText("b"));
  EXPECT_EQ(Answer(IDOK), std::nullopt);
  ASSERT_TRUE(Driver().TypeText("c"));
  EXPECT_EQ(Answer(IDOK), "TEKSTOVERSKRIDELSE\n\nOverskridelse av lovlig tekstmengde!");
  EXPECT_EQ(Driver().Text(section), fits + "b");
  ClickIn(database_, kName);
  EXPECT_EQ(Driver().Text(section), fits + "b");
  Click(kOverwrite);
  EXPECT_EQ(Answer(IDYES), std::nullopt);
  EXPECT_NE(ReadData(kFileA).find("\n|" + fits + "b|||||||||\n"), std::string::npos);
}

}  // namespace

namespace {

constexpr char kSheetLine[] = "\n|Brannfarlig.|||||||||\n";

// The number of records whose data-sheet line is kSheetLine.
std::size_t SheetLines(const std::string& file) {
  std::size_t count = 0;
  for (std::size_t at = file.find(kSheetLine); at != std::string::npos; at = file.find(kSheetLine, at + 1)) ++count;
  return count;
}

// ETANOL, with a data sheet, is shown while another program deletes, renames or replaces it: Overwrite and
// Delete are refused, twice each, the untouched fields then save twice, with the sheet. Each file holds what
// the two programs saved.
TEST_F(ChemicalDatabaseDialog, AfterAnotherProgramChangedTheRecordEveryPressIsRefusedOrSavesTheFieldsShown) {
  const std::string records = NamedRecord("METANOL") + HandMadeRecord("ETANOL", kSheetLine + 1, "") +
                              NamedRecord("EDDIKSYRE") + "\\\n";
  const std::string changed =
      "FILEN ER ENDRET\n\nEt annet program har endret filen:\ndats/db/a.dat\n\n"
      "Posten du valgte, finnes ikke lenger, og ingenting er skrevet.\nNavnelisten er lest på nytt."_cp;
  const struct {
    const char* what;
    std::string other;
    Names names;
    std::size_t sheets;
  } cases[] = {
      {"deletes", "click 10049\nanswer \"Yes\"\nexpect 10017 \"EDDIKSYRE\"\n",
       {"METANOL", "EDDIKSYRE", "ETANOL", "ETANOL", "METAN", "ETANAL"}, 2},
      {"renames", "settext 10017 \"ETANOL B\"\nclick 10050\nexpect 10017 \"ETANOL B\"\n",
       {"METANOL", "ETANOL B", "ETANOL", "ETANOL", "EDDIKSYRE", "METAN", "ETANAL"}, 3},
      {"replaces", "settext 10021 \"-100\"\nclick 10050\nexpect 10021 \"-100\"\n",
       {"METANOL", "ETANOL", "ETANOL", "ETANOL", "EDDIKSYRE", "METAN", "ETANAL"}, 3},
  };
  const std::int32_t kept = Driver().Call([] { return std::exchange(DbNoDeleteWarning, 1); });  // asks nothing
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WriteData(kFileA, records);
    Click(kFirst);
    Click(kNext);
    ASSERT_EQ(Shown(), "ETANOL 2/2 a");
    OtherProgram("click 10076\nexpect 10017 \"ETANOL\"\n" + c.other);
    const std::string other = ReadData(kFileA);
    for (const int button : {kOverwrite, kOverwrite, kDelete, kDelete}) {
      Click(button);
      EXPECT_EQ(Answer(IDOK), changed) << button;
      EXPECT_EQ(ReadData(kFileA), other) << button;
      EXPECT_EQ(Field(kName), "ETANOL") << button;
    }
    Click(kSave);
    Click(kSave);
    EXPECT_FALSE(Answer(IDOK));
    EXPECT_EQ(FileNames(), c.names);
    EXPECT_EQ(SheetLines(ReadData(kFileA)), c.sheets);
  }
  Driver().Call([kept] { return DbNoDeleteWarning = kept; });
}

// While the data folder is write-protected every operation on ETANOL is refused with the reason; once it is
// writable again the untouched record overwrites itself byte for byte and saves with its data sheet.
TEST_F(ChemicalDatabaseDialog, AfterAWriteFailureTheRecordShownSavesAsItStands) {
  const std::string records = NamedRecord("METANOL") + HandMadeRecord("ETANOL", kSheetLine + 1, "") +
                              NamedRecord("EDDIKSYRE") + "\\\n";
  const std::filesystem::path folder = Home().path() / "dats/db";
  const std::int32_t kept = Driver().Call([] { return std::exchange(DbNoDeleteWarning, 1); });  // asks nothing
  ASSERT_TRUE(Driver().Call(&DropPermissionOverrideOfThisThread));
  WriteData(kFileA, records);
  Click(kFirst);
  Click(kNext);
  ASSERT_EQ(Shown(), "ETANOL 2/2 a");
  ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);
  for (const int button : {kOverwrite, kOverwrite, kDelete, kDelete, kSave, kSave}) {
    Click(button);
    EXPECT_EQ(Answer(IDOK), "SKRIVEFEIL\n\nFilen kunne ikke skrives:\ndats/db/a.dat\n\nIngen tilgang.") << button;
    EXPECT_EQ(ReadData(kFileA), records) << button;
    EXPECT_EQ(Shown(), "ETANOL 2/2 a") << button;
  }
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  Click(kOverwrite);
  EXPECT_FALSE(Answer(IDOK));
  EXPECT_EQ(ReadData(kFileA), records);
  Click(kSave);
  EXPECT_FALSE(Answer(IDOK));
  EXPECT_EQ(FileNames(), (Names{"METANOL", "ETANOL", "ETANOL", "EDDIKSYRE", "METAN", "ETANAL"}));
  EXPECT_EQ(SheetLines(ReadData(kFileA)), 2u);
  Driver().Call([kept] { return DbNoDeleteWarning = kept; });
}

// A field given as "\" and 47 characters, the most a field takes, is written with a blank in front; the record
// then saves again as it stands, untouched or with the field entered and left.
TEST_F(ChemicalDatabaseDialog, AFieldStartingWithABackslashSavesAgainAsTheProgramWroteIt) {
  constexpr int kColour = 10028;
  const struct {
    int field;
    std::string typed;
    std::string stored;
  } cases[] = {
      {kName, "\\" + std::string(47, 'a'), " \\" + std::string(47, 'A')},
      {kColour, "\\" + std::string(47, 'b'), " \\" + std::string(47, 'b')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Click(kFirst);
    Type(c.field, c.typed);
    Click(kOverwrite);
    EXPECT_FALSE(Answer(IDOK));
    const std::string written = ReadData(kFileA);
    ASSERT_NE(written.find("\n" + c.stored + "\n"), std::string::npos);
    EXPECT_EQ(Field(c.field), c.stored);
    for (const bool enter : {false, true}) {
      if (enter) Click(c.field);
      Click(kOverwrite);
      EXPECT_FALSE(Answer(IDOK)) << enter;
      EXPECT_EQ(ReadData(kFileA), written) << enter;
    }
    Click(kSave);
    EXPECT_FALSE(Answer(IDOK));
    const std::string saved = ReadData(kFileA);
    EXPECT_NE(saved.find("\n" + c.stored + "\n", saved.find("\n" + c.stored + "\n") + 1), std::string::npos);
  }
  // One character more is refused still.
  Type(kName, "\\" + std::string(48, 'c'));
  Click(kOverwrite);
  EXPECT_EQ(Answer(IDOK), "TEKSTFELTINNOLD FOR STORT\n\nEtt eller flere tekstfelt\ninneholder for mye tekst.\n"
                          "Reduser tekstmengden før lagring!"_cp);
}

}  // namespace
