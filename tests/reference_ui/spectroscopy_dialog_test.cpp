// The spectroscopy dialog through the driver: options and their settings, calculation, the experiment list and
// the buttons that open the reference editors.
#include <filesystem>
#include <optional>

#include "base/cp1252_literal.h"
#include "base/refused_read.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"
#include "framework/refused_read_box.h"
#include "reference/spectroscopy_run_functions.h"
#include "settings/settings.h"
#include "shell/setup_dialog.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/text_lines.h"

namespace {

constexpr int kReport = 10313, kCalculate = 10260, kMassPeaks = 10314, kFormula = 10315, kTolerance = 10316;
constexpr int kIterate = 10328, kIsotopes = 10334, kInfrared = 10319, kProton = 10324, kCarbon = 10325;
constexpr int kRemoveData = 10336, kMinimumIr = 10377, kMinimumProton = 10378, kMinimumCarbon = 10379;
constexpr int kHitAll = 10348, kHitAny = 10370, kSaveSettings = 10101;
constexpr int kMsData = 10317, kIrData = 10318, kProtonData = 10326, kCarbonData = 10327;
constexpr int kExperiments = 10120, kName = 10167, kBefore = 10173, kAfter = 10174, kReplace = 10179,
              kDelete = 10144;
constexpr char kExperimentFile[] = "dats/datfiles/atomdata/spectral.dat";

// Builds one experiment record as the file stores it: the name, formula and tolerance lines, one
// empty line, the mass peaks line, fourteen empty lines, and then a closing backslash line. A file
// holds a leading "\\\n" line followed by records, so each record's closing backslash also
// separates it from the next one.
std::string Experiment(const std::string& name, const std::string& formula, const std::string& tolerance,
                       const std::string& ms) {
  return name + "\n" + formula + "\n" + tolerance + "\n\n" + ms + "\n\n\n\n\n" + std::string(10, '\n') + "\\\n";
}

// The Spectrum settings are shared by every dialog, and the dialog starts from them. A value left
// behind by one test would therefore become the next test's starting state, which is why they are
// zeroed both before and after each test.
class SpectroscopyDialog : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    ResetSettings();
    // Runs on the driver's thread so that refused reads come up as message boxes that
    // TakeMessageBox can collect. TearDown removes the listener again.
    Driver().Call([] { TellRefusedReadsInBoxes(); });
  }
  void TearDown() override {
    ResetSettings();
    Driver().Call([] { SetRefusedReadListener(nullptr); });
    ToolDialogTest::TearDown();
  }
  // Zeroes, on the driver's thread, each setting that the tests below read or change.
  void ResetSettings() {
    Driver().Call([] {
      SpectrumNoIteration = 0;
      SpectrumShowIsotopes = 0;
      SpectrumHitPercent = 0;
      SpectrumMatchLimits = {0, 0, 0};
      SpectrumMassTolerance = 0;
      SpectrumFormulaText.clear();
      SpectrumKind = 0;
    });
  }
  // Clicks a data button and requires a new current dialog with the given caption. Escape then
  // closes it, and the spectroscopy dialog must be current again so the next call starts from it.
  void OpenEditor(int button, const char* caption) {
    HWND dialog = Dialog();
    Click(button);
    ASSERT_NE(Dialog(), dialog);
    EXPECT_EQ(Driver().Text(Dialog()), caption);
    Driver().PressKey("Escape");
    EXPECT_EQ(Dialog(), dialog);
  }
};

// With the settings zeroed, Iterate starts checked (SpectrumNoIteration 0) and Any starts selected
// (SpectrumHitPercent 0). Clicking either of them changes its setting, as the next test shows.
TEST_F(SpectroscopyDialog, StartsFromTheSettingsAndNormalisesOptionFieldsWhenLeft) {
  Open(&RunSpectroscopyDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "SPEKTROSKOPI");
  EXPECT_TRUE(Checked(kIterate));
  EXPECT_FALSE(Checked(kIsotopes));
  EXPECT_TRUE(Checked(kHitAny));
  EXPECT_EQ(Text(kMinimumIr), "0");
  EXPECT_EQ(Text(kTolerance), "0");
  EXPECT_EQ(Text(kReport), "");

  struct Case {
    int field;
    const char* typed;
    const char* shown;
  };
  // Each case types into the field and leaves it by clicking the name field. A typed minimum of 0
  // or a non-number shows 1, a negative tolerance shows 0, and 2.7 is cut to 2.
  const Case cases[] = {
      {kMinimumIr, "0", "1"}, {kMinimumIr, "abc", "1"}, {kMinimumProton, "3", "3"},
      {kTolerance, "-5", "0"}, {kTolerance, "2.7", "2"}, {kTolerance, "200", "200"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Type(c.field, c.typed);
    Click(kName);
    EXPECT_EQ(Text(c.field), c.shown);
  }
  // The IR minimum is 1 from its last case, the proton minimum is 3, and the carbon minimum was
  // never typed into, so it stays 0. The tolerance holds the last typed 200.
  EXPECT_EQ(Driver().Call([] { return SpectrumMatchLimits; }), (std::array<std::int32_t, 3>{1, 3, 0}));
  EXPECT_EQ(Driver().Call([] { return SpectrumMassTolerance; }), 200);
  Type(kFormula, std::string(80, 'C'));
  Click(kName);
  // Of 80 typed characters, the formula setting keeps the first 69.
  EXPECT_EQ(Driver().Call([] { return SpectrumFormulaText; }), std::string(69, 'C'));
}

// The 70-character formula is one longer than a typed formula keeps. Leaving it untouched must
// neither cut it nor store it cut, and minimums left at "0" must not turn into the 1 that a typed
// 0 gives.
TEST_F(SpectroscopyDialog, FieldsEnteredAndLeftWithoutTypingChangeNoFieldAndNoSavedSetting) {
  Driver().Call([] {
    SpectrumMassTolerance = 3;
    SpectrumFormulaText = std::string(70, 'C');
  });
  Open(&RunSpectroscopyDialog);
  const struct {
    int field;
    std::string shown;
  } fields[] = {{kMinimumIr, "0"}, {kMinimumProton, "0"}, {kMinimumCarbon, "0"}, {kTolerance, "3"},
                {kFormula, std::string(70, 'C')}};
  for (const auto& f : fields) {
    SCOPED_TRACE(f.field);
    Click(f.field);
    // Tab moves focus out of the field without typing anything.
    STEP(PressKey("Tab"));
    EXPECT_EQ(Text(f.field), f.shown);
  }
  // Closes the spectroscopy dialog so the setup dialog can save the settings it left.
  STEP(PressKey("Escape"));
  Open(&RunSetupDialog);
  Click(kSaveSettings);
  const std::vector<std::string> saved = TextLines(ReadData("dats/trebpar.dat"));
  ASSERT_GE(saved.size(), 62u);
  EXPECT_EQ(std::vector<std::string>(saved.begin() + 57, saved.begin() + 62),
            (std::vector<std::string>{"0", "0", "0", "3", std::string(70, 'C')}));
}

// The fragment file has one CH3 fragment at 15.034820 named Metyl, which the MS assignment report
// gives for peak 15. Enter calculates from the texts as typed, so 200.5 stays as it is rather than
// being cut as leaving the field would cut it.
TEST_F(SpectroscopyDialog, OptionsRecalculateAndEnterUsesTheTextsAsTyped) {
  WriteData("dats/datfiles/atomdata/nomsfrag.dat", "\\\nCH3\n15.034820\n\nMetyl\n\n\n\n\n\n\\\n");
  Open(&RunSpectroscopyDialog);
  Type(kFormula, "C2H6O");
  Type(kMassPeaks, "46 15");
  Type(kTolerance, "200.5");
  PressEnter();
  EXPECT_NE(Text(kReport).find("46.069    C2H6O"), std::string::npos) << Text(kReport);
  EXPECT_EQ(Text(kTolerance), "200.5");
  Click(kIterate);
  EXPECT_EQ(Driver().Call([] { return SpectrumNoIteration; }), 1);
  // Once Iterate is unchecked, the report switches from the formula search to the MS assignment.
  EXPECT_EQ(Text(kReport).substr(0, 23), "MASSE*****MS-TILORDNING");
  EXPECT_NE(Text(kReport).find("15.0348   Metyl\r\n"), std::string::npos) << Text(kReport);
  Click(kIsotopes);
  EXPECT_NE(Text(kReport).find("15.0348   CH3\t\t\tMetyl\r\n"), std::string::npos);
  Click(kHitAll);
  EXPECT_EQ(Driver().Call([] { return SpectrumHitPercent; }), 100);
  // Removing the data empties the four peak fields but leaves the last report standing.
  Click(kRemoveData);
  for (const int id : {kMassPeaks, kInfrared, kProton, kCarbon}) EXPECT_EQ(Text(id), "");
  EXPECT_NE(Text(kReport), "");
}

// A search that reaches its work limit says so in the report, naming its peak, in the user's language.
TEST_F(SpectroscopyDialog, ACompositionSearchStoppedByItsWorkLimitSaysSo) {
  // With this formula text and a tolerance of 20 around 38.7, the search reaches its work limit,
  // and the stop line is the only line after the report's header.
  const std::string formula = std::string(60, 'H') + "-45573";
  const struct {
    int language;
    std::string line;
  } cases[] = {{kLanguageNorwegian, "S\xF8ket stoppet ved topp 38.7: arbeidsgrensen er n\xE5" "dd\r\n"},
               {kLanguageEnglish, "Search stopped at peak 38.7: work limit reached\r\n"}};
  for (const auto& c : cases) {
    SetLanguage(c.language);
    Open(&RunSpectroscopyDialog);
    Type(kFormula, formula);
    Type(kMassPeaks, "38.7");
    Type(kTolerance, "20");
    PressEnter();
    const std::string report = Text(kReport);
    EXPECT_EQ(report.substr(report.find('\n') + 1), c.line) << report;
    // Id 2, the dialog's Cancel, closes it so the next language opens a fresh dialog.
    Click(2);
  }
}

// One press shares a budget over its peaks: searches stop at their work limit until the budget (or its time)
// runs out; the peak it runs out in says it was left for time, as does each peak after it, in the user's language.
TEST_F(SpectroscopyDialog, PeaksPastThePressBudgetAreLeftForTime) {
  const std::string formula = std::string(60, 'H') + "-45573";
  const struct {
    int language;
    const char* workLimit;
    const char* stopped;
    const char* notSearched;
  } cases[] = {{kLanguageNorwegian, "S\xF8ket stoppet ved topp %s: arbeidsgrensen er n\xE5" "dd\r\n",
                "S\xF8ket stoppet ved topp %s: latt ligge av tidshensyn\r\n",
                "Topp %s ikke s\xF8kt: latt ligge av tidshensyn\r\n"},
               {kLanguageEnglish, "Search stopped at peak %s: work limit reached\r\n",
                "Search stopped at peak %s: left for time\r\n", "Peak %s not searched: left for time\r\n"}};
  // Eight peaks close together, each searched against the same formula within one press of Enter.
  const std::vector<std::string> peaks = {"38.7", "38.71", "38.72", "38.73", "38.74", "38.75", "38.76", "38.77"};
  // Fills the pattern's single %s with the peak text.
  const auto line = [](const char* pattern, const std::string& peak) {
    std::string text = pattern;
    return text.replace(text.find("%s"), 2, peak);
  };
  for (const auto& c : cases) {
    SetLanguage(c.language);
    Open(&RunSpectroscopyDialog);
    Type(kFormula, formula);
    std::string typed;
    for (const std::string& peak : peaks) typed += peak + " ";
    Type(kMassPeaks, typed);
    Type(kTolerance, "20");
    PressEnter();
    const std::string report = Text(kReport);
    // The budget holds at most three of these peaks stopped at their limit; a slow build's processor time may end it
    // sooner.
    std::size_t limited = 0;
    while (limited < 3 && report.find(line(c.workLimit, peaks[limited])) != std::string::npos) ++limited;
    // For example, with limited 2, peaks 38.7 and 38.71 read "work limit", 38.72 reads "stopped
    // for time", and 38.73 to 38.77 read "not searched". With limited 0, the first peak is already
    // the one stopped for time.
    std::string expected = report.substr(0, report.find('\n') + 1);
    for (std::size_t i = 0; i < peaks.size(); ++i)
      expected += line(i < limited ? c.workLimit : i == limited ? c.stopped : c.notSearched, peaks[i]);
    EXPECT_EQ(report, expected);
    Click(2);
  }
}

// The masses of a composition search are summed in double: a peptide at 4999.999075 u is inside the window
// of 5000 with 2 electron masses.
TEST_F(SpectroscopyDialog, ACompositionSearchFindsAPeptideAtItsOwnMass) {
  Open(&RunSpectroscopyDialog);
  Type(kFormula, "C208H271N70O74S2");
  Type(kMassPeaks, "5000");
  Type(kTolerance, "2");
  PressEnter();
  // The whole report is the header with its 60 stars and one line for the composition found at
  // 5000.
  EXPECT_EQ(Text(kReport), "MASSE*****FORMEL" + std::string(60, '*') + "\r\n5000      C208H271N70O74S2\t\r\n");
}

// A peak whose lines find no room in the report is named in a last line, in the user's language.
TEST_F(SpectroscopyDialog, PeaksLeftOutOfAFullReportAreNamed) {
  const struct {
    int language;
    std::string line;
  } cases[] = {{kLanguageNorwegian, "Ikke rapportert, rapporten er full: 504\r\n"},
               {kLanguageEnglish, "Not reported, the report is full: 504\r\n"}};
  for (const auto& c : cases) {
    SetLanguage(c.language);
    Open(&RunSpectroscopyDialog);
    Type(kFormula, "C30H50N10O10");
    // A tolerance of 2000 gives each peak enough formulas to fill its lines, so 504 finds no room
    // and is only named at the end.
    Type(kMassPeaks, "500 501 502 503 504");
    Type(kTolerance, "2000");
    PressEnter();
    const std::string report = Text(kReport);
    ASSERT_GE(report.size(), c.line.size());
    EXPECT_EQ(report.substr(report.size() - c.line.size()), c.line);
    std::size_t blocks = 0;  // 500-503 each fill their lines
    // Counts the blocks that end in a dotted line: one each for 500 to 503, and none for 504.
    for (std::size_t at = report.find(".......\r\n"); at != std::string::npos; at = report.find(".......\r\n", at + 1))
      ++blocks;
    EXPECT_EQ(blocks, 4u);
    EXPECT_LT(report.size(), 3990u);
    Click(2);
  }
}

// The list selects its first experiment on opening. A double click loads the tolerance text 2.5,
// sets the tolerance setting to 2 and calculates.
TEST_F(SpectroscopyDialog, ExperimentsAreSavedLoadedAndRefusedAsDuplicates) {
  WriteData(kExperimentFile, "\\\n" + Experiment("Etanol", "C2H6O", "2.5", "46 45"));
  Open(&RunSpectroscopyDialog);
  EXPECT_EQ(ListItems(kExperiments), std::vector<std::string>{"Etanol"});
  EXPECT_EQ(ListSelection(kExperiments), 0);
  DoubleClickListItem(kExperiments, 0);
  EXPECT_EQ(Text(kTolerance), "2.5");
  EXPECT_EQ(Text(kFormula), "C2H6O");
  EXPECT_EQ(Driver().Call([] { return SpectrumMassTolerance; }), 2);
  EXPECT_NE(Text(kReport).find("MASSE*****FORMEL"), std::string::npos);

  Type(kName, "ETANOL");
  Click(kAfter);
  // rfind from 0 checks for a prefix, and value_or("") makes a missing box fail. "ETANOL" is
  // refused even though it differs from Etanol only in case.
  EXPECT_EQ(TakeMessageBox().value_or("").rfind("DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen en ligning"_cp, 0), 0u);
  Type(kName, "Metan");
  Type(kFormula, "CH4");
  Type(kMassPeaks, "16 15");
  // Metan goes in before the selected Etanol and takes the 2.5 tolerance still in its field.
  Click(kBefore);
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
  EXPECT_EQ(ListItems(kExperiments), (std::vector<std::string>{"Metan", "Etanol"}));
  EXPECT_EQ(ReadData(kExperimentFile),
            "\\\n" + Experiment("Metan", "CH4", "2.5", "16 15") + Experiment("Etanol", "C2H6O", "2.5", "46 45"));
  Type(kName, "\\Metan 2");
  // A backslash would read as a record separator, so Replace turns it into a space in the field,
  // the list and the record.
  Click(kReplace);
  EXPECT_EQ(Text(kName), " Metan 2");
  EXPECT_EQ(ListItems(kExperiments), (std::vector<std::string>{" Metan 2", "Etanol"}));
  Click(kDelete);
  // The first Delete removes the replaced experiment and the second removes Etanol, leaving only
  // the file's leading separator.
  Click(kDelete);
  EXPECT_TRUE(ListItems(kExperiments).empty());
  EXPECT_EQ(ReadData(kExperimentFile), "\\\n");
  // Into an empty file the first experiment is written between separators.
  Type(kName, "Vann");
  Click(kAfter);
  EXPECT_EQ(ListItems(kExperiments), std::vector<std::string>{"Vann"});
  EXPECT_EQ(ReadData(kExperimentFile).substr(0, 7), "\\\nVann\n");
}

TEST_F(SpectroscopyDialog, DataButtonsOpenTheEditorOnTheirFile) {
  Open(&RunSpectroscopyDialog);
  OpenEditor(kCarbonData, "SPEKTROSKOPI - C[13] DATA");
  // The carbon button leaves SpectrumKind at 4, the kind that the NMR editor opens on the carbon
  // file.
  EXPECT_EQ(Driver().Call([] { return SpectrumKind; }), 4);
  OpenEditor(kProtonData, "SPEKTROSKOPI - H[1] DATA");
  OpenEditor(kIrData, "SPEKTROSKOPI - IR DATA");
  OpenEditor(kMsData, "SPEKTROSKOPI - MS DATA");
}

TEST_F(SpectroscopyDialog, EnglishTextsAndEditorCaptions) {
  SetLanguage(kLanguageEnglish);
  Open(&RunSpectroscopyDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "SPECTROSCOPY");
  EXPECT_EQ(Text(kCalculate), "Calculate");
  EXPECT_EQ(Text(kIterate), "Iterate ->");
  OpenEditor(kCarbonData, "SPECTROSCOPY - C[13] DATA");
  OpenEditor(kProtonData, "SPECTROSCOPY - H[1] DATA");
  OpenEditor(kIrData, "SPECTROSCOPY - IR DATA");
  // X and then x: the second is refused as a duplicate, with the English text.
  Type(kName, "X");
  Click(kAfter);
  Type(kName, "x");
  Click(kAfter);
  EXPECT_EQ(TakeMessageBox(),
            "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box equation!\n\n");
}

// Reference files past the line limit explain no peak: each Calculate says so, the files together in one box.
TEST_F(SpectroscopyDialog, ReferenceFilesPastTheLineLimitAreSaidTogetherAtEachCalculate) {
  // Each file is one line past the limit. The IR and proton peaks make Calculate read both files.
  const char* const files[] = {"dats/datfiles/atomdata/noirdata.dat", "dats/datfiles/atomdata/nohnmr.dat"};
  for (const char* file : files) WriteData(file, std::string(kListFilePieceLimit + 1, '\n'));
  Open(&RunSpectroscopyDialog);
  Put(kInfrared, "1700");
  Put(kProton, "2.1");
  const std::string box = std::string("LESEFEIL\n\nDisse filene kunne ikke leses:\n") + files[0] +
                          ": Filen har for mange linjer.\n" + files[1] + ": Filen har for mange linjer.";
  // Each of the two presses shows the same single box again, and the IR assignment report is still
  // written.
  for (int press = 0; press < 2; ++press) {
    Click(kCalculate);
    EXPECT_EQ(TakeMessageBox(), box);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_NE(Text(kReport).find("IR-TILORDNING"), std::string::npos);
  }
}

// A reference file refused, then read, then refused again: every Calculate over the refused file says so, in the
// user's language, and the one between explains the peak.
TEST_F(SpectroscopyDialog, AReferenceFileRefusedAfterAGoodReadIsSaidAgain) {
  // One IR record, Keton, covering 1650 to 1750, which explains the 1700 peak.
  const std::string bands = "\\\nKeton\n\ncomment\n1650\n1750\n" + std::string(14, '\n') + "\\\n";
  const struct {
    int language;
    const char* file;
    const char* line;
    std::string folderBox;
    std::string limitBox;
  } cases[] = {
      {kLanguageNorwegian, "dats/datfiles/atomdata/noirdata.dat", "1700 (1/1)Keton\r\n",
       "LESEFEIL\n\nFilen kunne ikke leses:\ndats/datfiles/atomdata/noirdata.dat\n\nDet er en mappe.",
       "FOR MANGE LINJER\n\nFilen har for mange linjer til \xE5 bli lest:\ndats/datfiles/atomdata/noirdata.dat\n\n"
       "En liste kan ha h\xF8yst 100 000 linjer."},
      {kLanguageEnglish, "dats/datfiles/atomdata/enirdata.dat", "1700 (1/1)Keton\r\n",
       "READ ERROR\n\nThe file could not be read:\ndats/datfiles/atomdata/enirdata.dat\n\nIt is a folder.",
       "TOO MANY LINES\n\nThe file has too many lines to be read:\ndats/datfiles/atomdata/enirdata.dat\n\n"
       "A list may hold at most 100,000 lines."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    SetLanguage(c.language);
    const std::filesystem::path file = std::filesystem::current_path() / c.file;
    // A folder at the file's path makes the read fail with the folder message.
    std::filesystem::create_directory(file);
    Open(&RunSpectroscopyDialog);
    Put(kInfrared, "1700");
    // Presses Calculate and expects exactly one box, or none, followed by no further box. It then
    // checks whether the report explains 1700 with Keton.
    const auto calculate = [&](const std::optional<std::string>& box, bool explained) {
      Click(kCalculate);
      EXPECT_EQ(TakeMessageBox(), box);
      EXPECT_EQ(TakeMessageBox(), std::nullopt);
      EXPECT_EQ(Text(kReport).find(c.line) != std::string::npos, explained) << Text(kReport);
    };
    calculate(c.folderBox, false);
    std::filesystem::remove(file);
    WriteData(c.file, bands);
    calculate(std::nullopt, true);
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    // Two refused presses in a row must each show the box; it is not shown only once.
    calculate(c.folderBox, false);
    calculate(c.folderBox, false);
    std::filesystem::remove(file);
    WriteData(c.file, std::string(kListFilePieceLimit + 1, '\n'));
    calculate(c.limitBox, false);
    WriteData(c.file, bands);
    calculate(std::nullopt, true);
    Click(2);
  }
}

}  // namespace
