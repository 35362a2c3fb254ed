// The ternary plot dialog through the driver: opening in both languages, spline points clicked in, dragged
// and deleted, the option boxes, the data-set radios, experiments saved and loaded, help and printing.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "base/cp1252_literal.h"
#include "platform/dialogs/print_dialog.h"
#include "platform/gdi/recording.h"
#include "plots/ternary_geometry_logic.h"
#include "tests/plots_ui/ternary_ui_fixture.h"

namespace {

// The field showing the current data set's points; switching data-set radios swaps its text with
// the stored dataTexts of that set.
constexpr int kDataField = 102;
constexpr int kLegendField = 10458;
constexpr int kNameField = 10167;
constexpr int kExperimentList = 10120;

// Converts a dialog pixel into the unit a click at that pixel stores, so spline expectations
// compare against exactly what the dialog keeps.
int Units(int pixels) { return PixelToPlotUnits(static_cast<float>(pixels)); }

TEST_F(TernaryUiTest, OpensEmptyInEitherLanguage) {
  const struct {
    int language;
    const char* caption;
    const char* close;
    const char* grid;
    std::vector<std::string> experiments;
  } cases[] = {
      {kLanguageNorwegian, "TERNÆRT PLOTT"_cp, "Lukk", "Gitter", {"Eksempel: eddiksyre/kloroform/vann"}},
      {kLanguageEnglish, "TERNARY PLOT", "Close", "Grid", {"Example: HOAc, CHCl3, water"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    // Global state is dirtied first to prove that opening clears the first data set's text and
    // resets CurrentDataSet from 9 to 0.
    ASSERT_TRUE(Driver().Do([] {
      TernaryPlot.dataTexts[0] = "10 20 left over";
      TernaryPlotOptions.CurrentDataSet = 9;
    }));
    Open(c.language);
    EXPECT_EQ(Driver().Text(Dialog()), c.caption);
    EXPECT_EQ(Text(IDCANCEL), c.close);
    EXPECT_EQ(Text(10393), c.grid);
    EXPECT_EQ(Text(10385), "1 spline");
    EXPECT_EQ(ListItems(kExperimentList), c.experiments);
    EXPECT_EQ(State().dataTexts[0], "");
    EXPECT_EQ(Options().CurrentDataSet, 0);
    EXPECT_TRUE(Checked(10395));
    ASSERT_TRUE(Driver().PressKey("Escape"));
  }
}

TEST_F(TernaryUiTest, ClicksAddGrabAndDeleteSplinePoints) {
  Open();
  ClickAt(50, 50);  // outside the triangle: nothing
  EXPECT_EQ(State().splines[0].count, 0);
  ClickAt(200, 250);
  ClickAt(240, 280);
  TernarySpline first = State().splines[0];
  ASSERT_EQ(first.count, 2);
  EXPECT_EQ(first.x[0], Units(200));
  EXPECT_EQ(first.y[1], Units(280));

  ASSERT_TRUE(Driver().Do([] { TernaryPlotOptions.GridMode = 0; }));
  HWND list = Driver().Control(10385, Dialog());
  ASSERT_TRUE(Driver().Do([list, this] {
    // CB_SETCURSEL does not notify the parent, so the CBN_SELCHANGE that makes later clicks go to
    // spline 3 is sent by hand.
    SendMessage(list, CB_SETCURSEL, 2, 0);
    SendMessage(Dialog(), WM_COMMAND, MAKEWPARAM(10385, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
  }));
  // A click within a pixel of an existing box grabs that point instead of adding one, even when it
  // belongs to another spline than the selected one.
  ClickAt(201, 251);  // on the first spline's box: grabbed, nothing added
  EXPECT_EQ(State().splines[2].count, 0);
  EXPECT_EQ(State().splines[0].count, 2);
  ClickAt(180, 290);
  EXPECT_EQ(State().splines[2].count, 1);

  // A right click one pixel off the second point deletes it; the first point at 200 is kept.
  ClickAt(239, 281, MouseButton::kRight);
  first = State().splines[0];
  ASSERT_EQ(first.count, 1);
  EXPECT_EQ(first.x[0], Units(200));
  ClickAt(100, 100, MouseButton::kRight);  // outside: nothing
  EXPECT_EQ(State().splines[0].count, 1);
}

// Two right clicks in quick succession at one place arrive as a press and a double click: each deletes a point.
TEST_F(TernaryUiTest, EachOfTwoQuickRightClicksDeletesAPoint) {
  Open();
  ASSERT_TRUE(Driver().Do([] {
    // Two points a pixel apart so that both the press and the double click find a point to delete;
    // the count falls from 2 to 0.
    AddSplinePoint(TernaryPlot.splines[0], Units(200), Units(250));
    AddSplinePoint(TernaryPlot.splines[0], Units(201), Units(251));
  }));
  ASSERT_TRUE(Driver().DoubleClick(ScreenPoint(200, 250), MouseButton::kRight)) << Driver().error();
  EXPECT_EQ(State().splines[0].count, 0);
}

TEST_F(TernaryUiTest, AFullSplineTakesNoMorePoints) {
  Open();
  ASSERT_TRUE(Driver().Do([] {
    // Forty-nine points fill the spline; a click inside the triangle then adds nothing.
    for (int i = 0; i < 49; ++i) AddSplinePoint(TernaryPlot.splines[0], 9000 + 60 * i, 14000);
  }));
  ClickAt(220, 290);
  EXPECT_EQ(State().splines[0].count, 49);
}

TEST_F(TernaryUiTest, DraggingFollowsTheMouseInsideTheTriangleOnly) {
  Open();
  ClickAt(200, 250);
  ASSERT_TRUE(Driver().MoveTo(ScreenPoint(200, 250)));
  ASSERT_TRUE(Driver().ButtonDown());
  ASSERT_TRUE(Driver().MoveTo(ScreenPoint(220, 260)));
  EXPECT_EQ(State().splines[0].x[0], Units(220));
  // A move outside the triangle leaves the point where the last move inside put it, and after
  // ButtonUp moves no longer change it.
  ASSERT_TRUE(Driver().MoveTo(ScreenPoint(20, 20)));  // outside: stays
  EXPECT_EQ(State().splines[0].x[0], Units(220));
  ASSERT_TRUE(Driver().MoveTo(ScreenPoint(210, 270)));
  EXPECT_EQ(State().splines[0].y[0], Units(270));
  ASSERT_TRUE(Driver().ButtonUp());
  ASSERT_TRUE(Driver().MoveTo(ScreenPoint(230, 280)));
  EXPECT_EQ(State().splines[0].x[0], Units(210));
  EXPECT_EQ(State().splines[0].count, 1);
}

TEST_F(TernaryUiTest, OptionBoxes) {
  ASSERT_TRUE(Driver().Do([] { TernaryPlotOptions = {0, 0, 0, 1, 1, 0, 0}; }));
  Open();
  const struct {
    int box;
    int gridMode;
  } clicks[] = {{10393, 1}, {10451, 2}, {10393, 3}, {10451, 0}};
  for (const auto& click : clicks) {
    Click(click.box);
    EXPECT_EQ(Options().GridMode, click.gridMode) << click.box;
  }
  Click(10394);
  Click(10457);
  EXPECT_EQ(Options().PercentNumbers, 1);
  EXPECT_EQ(Options().ShowNumbers, 1);
  Click(10384);
  EXPECT_EQ(State().splines[0].closed, 1);
  ClickAt(200, 250);
  // Clearing removes the points of the current spline but leaves its closed flag set.
  Click(10392);
  EXPECT_EQ(State().splines[0].count, 0);
  EXPECT_EQ(State().splines[0].closed, 1);
}

TEST_F(TernaryUiTest, EachDataSetKeepsItsTexts) {
  Open();
  Put(kDataField, "10 20 one");
  Put(kLegendField, "First");
  Click(10396);
  EXPECT_EQ(Text(kDataField), "");
  Put(kDataField, "30 30 two");
  Click(10395);
  EXPECT_EQ(Text(kDataField), "10 20 one");
  EXPECT_EQ(Text(kLegendField), "First");
  const TernaryPlotState state = State();
  EXPECT_EQ(state.dataTexts[1], "30 30 two");
  // Texts of the current set are stored when another set is selected; the parsed sets are
  // refreshed at the repaint.
  ASSERT_EQ(state.sets[1].size(), 1u);  // parsed at the repaint
  EXPECT_EQ(state.sets[0][0].label, "one");
}

TEST_F(TernaryUiTest, AnExperimentIsSavedAndLoadedBack) {
  const std::string shipped = Home().Read("dats/datfiles/atomdata/notrplot.dat");
  Open();
  Put(kNameField, "Mitt plott");
  Put(10454, "A-stoff");
  Put(kDataField, "10 20 x\r\n30 30 y");
  Click(10453);
  Put(kLegendField, "Fjerde");
  Click(10384);
  ClickAt(200, 250);
  ClickAt(230, 270);
  Click(10174);  // After the selected example
  EXPECT_FALSE(TakeMessageBox());
  EXPECT_EQ(ListItems(kExperimentList),
            (std::vector<std::string>{"Eksempel: eddiksyre/kloroform/vann", "Mitt plott"}));
  const std::string saved = Home().Read("dats/datfiles/atomdata/notrplot.dat");
  // The saved file matches the shipped one except its last two characters, where the new record is
  // added.
  EXPECT_EQ(saved.substr(0, shipped.size() - 2), shipped.substr(0, shipped.size() - 2));
  EXPECT_NE(saved.find("\nMitt plott\n1 " + std::to_string(Units(200))), std::string::npos);
  // Data lines are stored joined by BEL instead of CRLF and split back on loading, as dataTexts[0]
  // shows below.
  EXPECT_NE(saved.find("\n10 20 x\x07" "30 30 y\n"), std::string::npos);

  Click(10174);  // the same name again
  // Saving again under the same name is refused with a duplicate warning box.
  EXPECT_EQ(TakeMessageBox()->substr(0, 20), "DUPLIKASJONSADVARSEL");

  DoubleClickItem(kExperimentList, 0);
  EXPECT_EQ(Text(10454), "Eddiksyre");
  EXPECT_EQ(Options().CurrentDataSet, 1);
  EXPECT_TRUE(Checked(10396));
  EXPECT_EQ(Text(kLegendField), "Kloroformfase");

  DoubleClickItem(kExperimentList, 1);
  EXPECT_EQ(Text(kNameField), "Mitt plott");
  EXPECT_EQ(Text(10454), "A-stoff");
  EXPECT_EQ(Options().CurrentDataSet, 3);
  EXPECT_TRUE(Checked(10453));
  EXPECT_TRUE(Checked(10384));
  EXPECT_EQ(Text(kLegendField), "Fjerde");
  const TernaryPlotState state = State();
  EXPECT_EQ(state.dataTexts[0], "10 20 x\r\n30 30 y");
  EXPECT_EQ(state.splines[0].count, 2);
  EXPECT_EQ(state.splines[0].closed, 1);

  SelectItem(kExperimentList, 1);
  // Deleting the added experiment restores the shipped file byte for byte.
  Click(10144);
  EXPECT_EQ(Home().Read("dats/datfiles/atomdata/notrplot.dat"), shipped);
}

// A hand-made legend longer than its field takes when typed is shown whole and kept whole by a Replace.
TEST_F(TernaryUiTest, AnOverLongHandMadeLegendIsShownAndKeptWhole) {
  std::vector<std::string> lines(29);
  lines[0] = "Lang";
  lines[11] = "000000000000";
  // Legends of 253 characters for data sets 1 and 2; the first is shown in the field, the second
  // only in the state.
  lines[23] = std::string(253, 'a');
  lines[24] = std::string(253, 'b');
  std::string record = "\\\n";
  for (const std::string& line : lines) record += line + "\n";
  Home().Write("dats/datfiles/atomdata/notrplot.dat", record + "\\\n");
  Open();
  DoubleClickItem(kExperimentList, 0);
  EXPECT_EQ(Text(kLegendField), std::string(253, 'a'));
  EXPECT_EQ(State().legendTexts[1], std::string(253, 'b'));
  Click(10179);
  EXPECT_FALSE(TakeMessageBox());
  // Replace writes the record back unchanged, neither cut nor refused.
  EXPECT_EQ(Home().Read("dats/datfiles/atomdata/notrplot.dat"), record + "\\\n");
}

TEST_F(TernaryUiTest, HelpInEitherLanguage) {
  for (int language : {kLanguageNorwegian, kLanguageEnglish}) {
    Open(language);
    Click(10459);
    const auto help = TakeMessageBox();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->substr(0, 5), language == kLanguageEnglish ? "MOUSE" : "MUSBR");
    EXPECT_EQ(help->substr(help->size() - 8), "[sf][-s]");
    ASSERT_TRUE(Driver().PressKey("Escape"));
  }
}

TEST_F(TernaryUiTest, PrintsThroughThePrintDialog) {
  auto log = std::make_shared<DrawingLog>();
  // The answerer checks the request the dialog builds and returns a recording DC, so the printed
  // drawing lands in `log`.
  SetPrintDialogAnswerer([log](const PRINTDLG& request) {
    EXPECT_EQ(request.lStructSize, 66u);
    EXPECT_TRUE(request.Flags & PD_RETURNDC);
    PrintDialogAnswer answer;
    answer.ok = true;
    answer.recording = log;
    return answer;
  });
  Open();
  Put(10455, "B-hj\xF8rne");
  Click(10381);
  Click(103);
  EXPECT_EQ(log->documentName, "Test-Doc");
  // The three calls to the print document end with EndDoc.
  ASSERT_EQ(log->printCalls.size(), 3u);
  EXPECT_EQ(log->printCalls[2].name, "EndDoc");
  const bool corner = std::any_of(log->records.begin(), log->records.end(), [](const DrawingRecord& r) {
    return r.op == DrawingRecord::Op::Text && r.text == "B-hj\xF8rne";
  });
  EXPECT_TRUE(corner);

  const std::filesystem::path pdf = Home().path() / "ternary.pdf";
  SetPrintDialogAnswerer([pdf](const PRINTDLG&) {
    PrintDialogAnswer answer;
    answer.ok = true;
    answer.pdf_path = pdf;
    return answer;
  });
  DoubleClickItem(kExperimentList, 0);
  Click(103);
  std::ifstream file(pdf, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written.substr(0, 5), "%PDF-");
  EXPECT_GT(written.size(), 2000u);

  log->records.clear();
  // A default answer cancels the print, so nothing is recorded; the answerer is cleared at the end
  // so later tests start without one.
  SetPrintDialogAnswerer([](const PRINTDLG&) { return PrintDialogAnswer{}; });
  Click(103);
  EXPECT_TRUE(log->records.empty());
  SetPrintDialogAnswerer(nullptr);
}

}  // namespace
