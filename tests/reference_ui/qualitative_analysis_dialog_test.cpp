// The qualitative analysis through the driver: pages chosen, edited and saved, and the solubility table's
// clickable cells.
#include "chemcore/language.h"
#include "platform/controls/button.h"
#include "reference/qualitative_analysis_dialog.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/support/dialog_fixture.h"
#include "tests/support/planted_link.h"

namespace {

constexpr int kPage = 10461, kSave = 101, kTable = 100, kInfo = 10460;
constexpr char kPageFile[] = "dats/datfiles/atomdata/nounorg1.dat";

std::string PageFile() {
  std::string text;
  for (int page = 0; page < 12; ++page) text += "side " + std::to_string(page) + "\aandre linje\n";
  return text;
}

class QualitativeAnalysis : public ToolDialogTest {
 protected:
  HWND OpenTable(HWND dialog) {
    HWND button = Driver().Control(kTable, dialog);
    Driver().Do([button] { SendMessage(button, BM_CLICK, 0, 0); });
    return Driver().Call([] { return SolubilityTableWindow ? SolubilityTableWindow->m_hWnd : HWND{}; });
  }
  std::string ClickCell(HWND table, int x, int y) {
    const POINT point = Driver().Call([table, x, y] {
      POINT p{x, y};
      ClientToScreen(table, &p);
      return p;
    });
    EXPECT_TRUE(Driver().Click(point)) << Driver().error();
    return Driver().Text(Driver().Control(kInfo, table));
  }
};

TEST_F(QualitativeAnalysis, PagesAreShownEditedAndSavedWithBelLineBreaks) {
  WriteData(kPageFile, PageFile());
  Open(&RunQualitativeAnalysisDialog);
  EXPECT_EQ(Driver().Text(Dialog()), "KVALITATIV UORGANISK ANALYSE");
  EXPECT_EQ(Text(kPage), "side 0\r\nandre linje");
  EXPECT_TRUE(Checked(102));
  Click(105);
  EXPECT_EQ(Text(kPage), "side 3\r\nandre linje");
  EXPECT_EQ(Text(117), "2");
  Type(kPage, "a");
  PressEnter();
  Driver().TypeText("b");
  PressEnter();
  Driver().TypeText("c");
  Click(kSave);
  std::string expected = PageFile();
  expected.replace(expected.find("side 3\aandre linje"), 18, "a\ab\ac");
  EXPECT_EQ(ReadData(kPageFile), expected);
  Click(2);

  // Opened again, the first page is current whatever page was current before.
  Open(&RunQualitativeAnalysisDialog);
  EXPECT_TRUE(Checked(102));
  Click(104);
  EXPECT_EQ(Text(kPage), "side 2\r\nandre linje");
  Click(105);
  EXPECT_EQ(Text(kPage), "a\r\nb\r\nc");
}

TEST_F(QualitativeAnalysis, APageEnteredAndLeftWithoutTypingIsSavedAsItStands) {
  std::string file = PageFile();
  file.replace(0, file.find('\n'), std::string(9995, 'x'));  // longer than what leaving an edited page stores
  WriteData(kPageFile, file);
  Open(&RunQualitativeAnalysisDialog);
  Click(kPage);
  Click(kSave);
  EXPECT_EQ(ReadData(kPageFile), file);
}

// A page file that opens with a UTF-8 byte-order mark shows its first page without it, and a save keeps the
// mark in front, in both languages.
TEST_F(QualitativeAnalysis, AByteOrderMarkIsShownAsNothingAndKeptBySaves) {
  const std::string mark = "\xEF\xBB\xBF";
  for (const auto& [language, file] : {std::pair{kLanguageNorwegian, kPageFile},
                                       std::pair{kLanguageEnglish, "dats/datfiles/atomdata/enunorg1.dat"}}) {
    SCOPED_TRACE(file);
    WriteData(file, mark + PageFile());
    SetLanguage(language);
    Open(&RunQualitativeAnalysisDialog);
    EXPECT_EQ(Text(kPage), "side 0\r\nandre linje");
    Click(kSave);
    EXPECT_EQ(ReadData(file), mark + PageFile());
    Click(2);
  }
}

// The pages are the file's first twelve lines, whatever follows them: more lines than a list may hold never
// empty them, so a save cannot write empty pages over them.
TEST_F(QualitativeAnalysis, ThePagesAreReadFromAFileOfMoreLinesThanAListHolds) {
  std::string file = PageFile();
  for (int line = 0; line < 100001; ++line) file += "\n";
  WriteData(kPageFile, file);
  Open(&RunQualitativeAnalysisDialog);
  EXPECT_EQ(Text(kPage), "side 0\r\nandre linje");
  EXPECT_EQ(TakeMessageBox(), std::nullopt);
}

// A shared data folder: the pages are never saved through a link another user planted; the box says why.
TEST_F(QualitativeAnalysis, PagesAreNeitherReadNorSavedThroughAnotherUsersLink) {
  WriteData("other.dat", PageFile());
  std::filesystem::create_directories(Home().path() / "dats/datfiles/atomdata");
  ASSERT_TRUE(PlantLink("../../../other.dat", Home().path() / kPageFile));
  Open(&RunQualitativeAnalysisDialog);
  EXPECT_EQ(Text(kPage), "");  // nor read through it
  Type(kPage, "a");
  Click(kSave);
  EXPECT_EQ(TakeMessageBox(),
            "SKRIVEFEIL\n\nFilen kunne ikke oppdateres:\ndats/datfiles/atomdata/nounorg1.dat\n\nDen gamle filen er "
            "beholdt.\n\nEn symbolsk lenke i stien tilh\xF8rer en annen bruker.");
  EXPECT_EQ(ReadData("other.dat"), PageFile());
}

TEST_F(QualitativeAnalysis, TheSolubilityTableShowsTheTextsOfTheClickedCell) {
  std::string texts;
  for (int n = 1; n <= 20; ++n) texts += "T" + std::to_string(n) + "\n";
  WriteData("dats/datfiles/atomdata/uanalys1.dat", "kommentar\n\\\n01 0712 00\n\n02\n\\\n" + texts + "\\\nN1\n\\\n");
  SetLanguage(kLanguageEnglish);
  Open(&RunQualitativeAnalysisDialog);
  EXPECT_EQ(Text(kTable), "Solvability");
  HWND dialog = Dialog();
  HWND table = OpenTable(dialog);
  ASSERT_NE(table, HWND{});
  EXPECT_EQ(Driver().Text(table), "QUALITATIVE INORGANIC ANALYSIS - SOLVABILITY");
  struct Case {
    int x, y;
    const char* info;
  };
  const Case cases[] = {
      // Far enough apart not to make double clicks.
      {34, 5, "T7\r\nT12\r\n"}, {5, 30, ""}, {33, 5, "T1\r\n"}, {5, 50, "T2\r\n"}, {58, 5, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(ClickCell(table, c.x, c.y), c.info);
  }
  // The table button shows the one window again; closing the dialog takes the table with it.
  EXPECT_EQ(OpenTable(dialog), table);
  Driver().CloseWindow(dialog);
  EXPECT_EQ(Driver().Call([] { return SolubilityTableWindow; }), nullptr);
}

TEST(SolubilityCellInfo, ClicksOutsideTheGridShowNothing) {
  SolubilityTable table;
  table.texts = {"one"};
  table.cells[29][49] = "01";
  table.cells[0][0] = "01";
  EXPECT_EQ(SolubilityCellInfo(table, 10 + 24 * 49, 24 * 29), "one\r\n");
  EXPECT_EQ(SolubilityCellInfo(table, 10 + 24 * 50, 0), "");
  EXPECT_EQ(SolubilityCellInfo(table, 0, 24 * 30), "");
  EXPECT_EQ(SolubilityCellInfo(table, -1, 0), "");
}

}  // namespace
