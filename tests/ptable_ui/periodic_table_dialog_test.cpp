// The periodic table dialog driven as a user would: the chosen property in all 103 boxes, both languages,
// the stored choice, and the element that clicks hand to the properties window.
#include "chemcore/element_tables.h"
#include "platform/core/paint.h"
#include "platform/gdi/surface.h"
#include "ptable/periodic_table_logic.h"
#include "tests/ptable_ui/ptable_ui_fixture.h"

namespace {

constexpr int kIron = 26;
constexpr int kGold = 79;

// Per pixel row of `area` (window pixels of `window`), the runs of columns holding dark pixels; columns at
// most `gap` apart join.
std::vector<std::vector<std::pair<int, int>>> InkRowsOf(UiDriver& driver, HWND window, RECT area, int gap) {
  return driver.Call([=] {
    cairo_surface_t* surface = GetWindowSurface(window);
    std::vector<std::vector<std::pair<int, int>>> rows;
    for (int y = area.top; y < area.bottom; ++y) {
      auto& runs = rows.emplace_back();
      for (int x = area.left; x < area.right; ++x) {
        const COLORREF c = ReadPixel(surface, x, y);
        if (GetRValue(c) + GetGValue(c) + GetBValue(c) >= 3 * 96) continue;
        if (!runs.empty() && x - runs.back().second <= gap + 1) runs.back().second = x;
        else runs.emplace_back(x, x);
      }
    }
    return rows;
  });
}

RECT RectInWindow(UiDriver& driver, HWND window, int id) {
  const RECT outer = driver.ScreenRect(window);
  const RECT r = driver.ScreenRect(driver.Control(id, window));
  return {r.left - outer.left, r.top - outer.top, r.right - outer.left, r.bottom - outer.top};
}

TEST_F(PtableUiTest, OpensOnAtomicNumbersWithTheElementSymbols) {
  HWND table = OpenTable();
  EXPECT_EQ(Driver().Text(table), "PERIODESYSTEMET");
  EXPECT_EQ(Driver().Focus(), Driver().Control(697, table));
  for (int z = 1; z <= kElementCount; ++z) {
    EXPECT_EQ(TextOf(table, 100 + z), ElementTable[z - 1].symbol);
    EXPECT_EQ(TextOf(table, 500 + z), std::to_string(z));
  }
}

TEST_F(PtableUiTest, AStoredChoiceThatIsNoPropertyOpensOnAtomicNumbers) {
  for (int stored : {0, 624, 700}) {
    SetOnUiThread(PeriodicTableProperty, stored);
    HWND table = OpenTable();
    EXPECT_EQ(StateOf(table, 604) & BST_CHECKED, static_cast<UINT>(BST_CHECKED)) << stored;
    EXPECT_EQ(TextOf(table, 603), "103") << stored;
    EXPECT_EQ(ReadOnUiThread(PeriodicTableProperty), 604);
    ASSERT_TRUE(Driver().PressKey("Escape"));
  }
}

TEST_F(PtableUiTest, AChosenPropertyIsShownForAllElementsAndKept) {
  HWND table = OpenTable();
  for (int property : {605, 696, 623, 625}) {
    ASSERT_TRUE(Driver().ClickControl(property)) << Driver().error();
    EXPECT_EQ(ReadOnUiThread(PeriodicTableProperty), property);
    for (int z = 1; z <= kElementCount; ++z) {
      EXPECT_EQ(TextOf(table, 500 + z), PeriodicTableValueText(property, z)) << property << " Z " << z;
    }
  }
  ASSERT_TRUE(Driver().PressKey("Escape"));
  HWND again = OpenTable();
  EXPECT_EQ(StateOf(again, 625) & BST_CHECKED, static_cast<UINT>(BST_CHECKED));
  EXPECT_EQ(TextOf(again, 501), "Gass");
}

// Measured values the element table once lacked, as the table shows them.
TEST_F(PtableUiTest, MeasuredValuesOfTheNobleGasesAndHeavyActinides) {
  HWND table = OpenTable();
  struct Case {
    int property;
    int z;
    const char* text;
  };
  const Case cases[] = {
      {612, 36, "3.000000"},   {612, 54, "2.600000"},   {622, 36, "2"},       {622, 54, "8,6,4,2"},
      {610, 2, "0.320000"},    {606, 98, "900.000000"}, {606, 99, "860.000000"}, {609, 98, "15.100000"},
      {609, 99, "8.840000"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Driver().ClickControl(c.property)) << Driver().error();
    EXPECT_EQ(TextOf(table, 500 + c.z), c.text) << c.property << " Z " << c.z;
  }
}

TEST_F(PtableUiTest, EnglishTextsLeaveTheGroupHeadings) {
  SetOnUiThread(LanguageCode, kLanguageEnglish);
  SetOnUiThread(PeriodicTableProperty, 607);
  HWND table = OpenTable();
  EXPECT_EQ(Driver().Text(table), "PERIODIC TABLE");
  EXPECT_EQ(TextOf(table, 643), "Lanthanides ->");
  EXPECT_EQ(TextOf(table, 644), "Actinides    ->");
  EXPECT_EQ(TextOf(table, 633), "Group");
  EXPECT_EQ(TextOf(table, 697), "Graphics");
  EXPECT_EQ(TextOf(table, 2), "Close");
  EXPECT_EQ(TextOf(table, 629), "  1/IA");
  EXPECT_EQ(TextOf(table, 693), "13/IIIA 14/IVA 15/VA 16/VIA 17/VIIA");
  EXPECT_EQ(TextOf(table, 613), "First ionization potential V");
  EXPECT_EQ(TextOf(table, 501), "Hydrogen");
  EXPECT_EQ(TextOf(table, 503), "Lithium");
}

// Each superscript stands over the caption of its radio, in either language.
TEST_F(PtableUiTest, SuperscriptsStandOverTheirCaptions) {
  const std::pair<int, int> labels[] = {{690, 606}, {626, 608}, {627, 609}, {628, 610}, {630, 611},
                                        {641, 696}, {632, 614}, {634, 614}, {635, 617}, {637, 617},
                                        {639, 617}, {640, 618}, {642, 618}, {691, 625}};
  for (int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SetOnUiThread(LanguageCode, language);
    HWND table = OpenTable();
    for (const auto& [label, radio] : labels) {
      const RECT l = Driver().ScreenRect(Driver().Control(label, table));
      const RECT r = Driver().ScreenRect(Driver().Control(radio, table));
      EXPECT_GE(l.left, r.left + 17) << label;
      EXPECT_LE(l.right, r.right) << label;
      EXPECT_LT(l.top, r.top) << label;
    }
    const RECT kelvin = Driver().ScreenRect(Driver().Control(634, table));
    const RECT joule = Driver().ScreenRect(Driver().Control(632, table));
    EXPECT_GT(kelvin.left, joule.right) << language;
    ASSERT_TRUE(Driver().PressKey("Escape"));
  }
}

// The group headings 13 to 17 are five words, each starting over its column's left edge.
TEST_F(PtableUiTest, TheMainGroupHeadingsStandApartOverTheirColumns) {
  for (int language : {kLanguageNorwegian, kLanguageEnglish}) {
    SetOnUiThread(LanguageCode, language);
    HWND table = OpenTable();
    std::vector<std::pair<int, int>> words;
    for (const auto& row : InkRowsOf(Driver(), table, RectInWindow(Driver(), table, 693), 0)) {
      for (const auto& run : row) words.push_back(run);
    }
    // Columns inked in any row, joined across gaps narrower than a blank.
    std::sort(words.begin(), words.end());
    std::vector<std::pair<int, int>> joined;
    for (const auto& run : words) {
      if (!joined.empty() && run.first - joined.back().second <= 3) joined.back().second = std::max(joined.back().second, run.second);
      else joined.push_back(run);
    }
    ASSERT_EQ(joined.size(), 5u) << language;
    for (int group = 13; group <= 17; ++group) {
      const RECT column = RectInWindow(Driver(), table, kElementButtonBaseId + group - 8);  // B, C, N, O, F
      EXPECT_NEAR(joined[static_cast<std::size_t>(group - 13)].first, column.left - 5, 4) << group;
    }
    ASSERT_TRUE(Driver().PressKey("Escape"));
  }
}

// Below the baseline of the heat capacity's caption, the descender of "Jg" shows as far down as those of "p".
TEST_F(PtableUiTest, TheHeatCapacityCaptionKeepsItsDescenders) {
  HWND table = OpenTable();
  const auto rows = InkRowsOf(Driver(), table, RectInWindow(Driver(), table, 614), 1);
  std::size_t row = 0;
  constexpr std::size_t kTextRuns = 6;  // more than the superscripts above the caption give
  while (row < rows.size() && rows[row].size() <= kTextRuns) ++row;  // down to the text
  while (row < rows.size() && rows[row].size() > kTextRuns) ++row;   // and through it
  int descender_rows = 0;
  for (; row < rows.size() && !rows[row].empty(); ++row, ++descender_rows) {
    EXPECT_EQ(rows[row].size(), 3u) << "row " << row << ": \"p\", \"p\" and \"g\"";
  }
  EXPECT_GE(descender_rows, 2);
}

TEST_F(PtableUiTest, ClickedElementsReachThePropertiesWindowOpenOrNot) {
  HWND table = OpenTable();
  ASSERT_TRUE(Driver().ClickControl(100 + kIron)) << Driver().error();
  EXPECT_EQ(ReadOnUiThread(SelectedElement), kIron);
  HWND window = PropertiesWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(Driver().ActiveWindow(), window);
  EXPECT_EQ(TextOf(window, 111), "Fe");
  MoveAside(window);
  ClickIn(table, 100 + kGold);
  EXPECT_EQ(ReadOnUiThread(SelectedElement), kGold);
  EXPECT_EQ(PropertiesWindow(), window);
  EXPECT_EQ(Driver().ActiveWindow(), window);
  EXPECT_EQ(TextOf(window, 111), "Au");
  EXPECT_EQ(TextOf(window, 100), "Gull");
}

TEST_F(PtableUiTest, AnActivationWithoutAFocusedElementKeepsTheSelection) {
  HWND table = OpenTable();
  ASSERT_TRUE(Driver().ClickControl(100 + kIron));
  HWND window = PropertiesWindow();
  MoveAside(window);
  for (int control : {605, 697}) {
    ASSERT_TRUE(Driver().Do([table] { SetActiveWindow(table); }));
    if (control == 697) {
      ASSERT_TRUE(Driver().Do([table] { SetFocus(GetDlgItem(table, 697)); }));
    } else {
      ClickIn(table, control);
    }
    ASSERT_TRUE(Driver().Do([window] { SetActiveWindow(window); }));
    EXPECT_EQ(ReadOnUiThread(SelectedElement), kIron) << control;
  }
}

TEST_F(PtableUiTest, ClosingTheTableTakesThePropertiesWindowWithIt) {
  HWND table = OpenTable();
  ASSERT_TRUE(Driver().ClickControl(100 + kIron));
  HWND window = PropertiesWindow();
  ASSERT_TRUE(Driver().Do([table] { SendMessage(table, WM_COMMAND, IDCANCEL, 0); }));
  EXPECT_FALSE(Driver().Call([window] { return IsWindow(window) != FALSE; }));
  EXPECT_EQ(PropertiesWindow(), nullptr);
}

}  // namespace
