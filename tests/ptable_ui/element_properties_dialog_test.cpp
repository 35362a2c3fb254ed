// The element properties window through the driver: following the table's clicks (also while open with the
// focus on a pane radio), its panes against the data files, its languages, bad settings and files, and a
// window that cannot be made.
#include <filesystem>

#include "platform/resources/resource_store.h"
#include "ptable/element_properties_logic.h"
#include "tests/ptable_ui/ptable_ui_fixture.h"

namespace {

constexpr int kPaneList = 10464;
constexpr int kIron = 26;
constexpr int kGold = 79;

class ElementPropertiesTest : public PtableUiTest {
 protected:
  // Opens the table and clicks element Z; the properties window, moved off the table.
  HWND OpenFor(int z) {
    table_ = OpenTable();
    EXPECT_TRUE(Driver().ClickControl(100 + z)) << Driver().error();
    HWND window = PropertiesWindow();
    if (window) MoveAside(window);
    return window;
  }
  HWND table_ = nullptr;
};

TEST_F(ElementPropertiesTest, FollowsTheTableAlsoWithTheFocusOnAPaneRadio) {
  HWND window = OpenFor(kIron);
  ASSERT_NE(window, nullptr);
  ASSERT_NO_FATAL_FAILURE(ClickIn(window, 187));
  EXPECT_EQ(ReadOnUiThread(PropertiesPaneMode), kHistoryPane);
  EXPECT_EQ(Driver().Focus(), Driver().Control(187, window));
  EXPECT_EQ(ListRows(window, kPaneList), PaneRows(kHistoryPane, kIron));
  ClickIn(table_, 100 + kGold);
  EXPECT_EQ(Driver().ActiveWindow(), window);
  EXPECT_EQ(TextOf(window, 111), "Au");
  EXPECT_EQ(TextOf(window, 112), "79");
  EXPECT_EQ(ListRows(window, kPaneList), PaneRows(kHistoryPane, kGold));
}

TEST_F(ElementPropertiesTest, PlainReactivationLeavesTheContents) {
  HWND window = OpenFor(kIron);
  ASSERT_NO_FATAL_FAILURE(ClickIn(window, 188));
  ASSERT_TRUE(Driver().Do([this] { SetActiveWindow(table_); }));
  ClickIn(table_, 605);  // the table's focus on a radio: leaving it records nothing
  SetOnUiThread(SelectedElement, kGold);
  ASSERT_TRUE(Driver().Do([window] { SetActiveWindow(window); }));
  EXPECT_EQ(Driver().Focus(), Driver().Control(188, window));
  EXPECT_EQ(TextOf(window, 111), "Fe");
}

TEST_F(ElementPropertiesTest, EachPaneShowsItsRowsAndHeadings) {
  HWND window = OpenFor(1);
  for (int z : {1, kIron, 92}) {
    if (z != 1) ClickIn(table_, 100 + z);
    for (int pane = 0; pane < kPaneCount; ++pane) {
      ClickIn(window, kPaneRadioBaseId + pane);
      EXPECT_EQ(ListRows(window, kPaneList), PaneRows(pane, z)) << "pane " << pane << " Z " << z;
      for (int radio = 0; radio < kPaneCount; ++radio) {
        EXPECT_EQ(StateOf(window, kPaneRadioBaseId + radio) & BST_CHECKED, radio == pane ? BST_CHECKED : 0u);
      }
      EXPECT_EQ(TextOf(window, 184), pane == kStableIsotopesPane     ? "Stabile"
                                     : pane == kSusceptibilityPane   ? "Gr.stoff"
                                     : pane == kUnstableIsotopesPane ? "Isotoper"
                                                                     : "");
      EXPECT_EQ(TextOf(window, 185), pane == kStableIsotopesPane ? "isotoper"
                                     : pane == kHistoryPane      ? "Historikk"
                                                                 : "");
    }
  }
  ClickIn(window, kPaneRadioBaseId + kStableIsotopesPane);
  ClickIn(table_, 100 + 1);
  const auto hydrogen = ListRows(window, kPaneList);
  ASSERT_EQ(hydrogen.size(), 2u);
  EXPECT_EQ(hydrogen[0].substr(0, 21), "H[1]\t99.985\t1.007825 ");
  EXPECT_EQ(hydrogen[1].substr(0, 20), "H[2]\t0.015\t2.014000 ");
}

TEST_F(ElementPropertiesTest, AnUnknownPaneChecksNoRadioAndListsNothing) {
  SetOnUiThread(PropertiesPaneMode, 7);
  HWND window = OpenFor(kIron);
  for (int radio = 0; radio < kPaneCount; ++radio)
    EXPECT_EQ(StateOf(window, kPaneRadioBaseId + radio) & BST_CHECKED, 0u);
  EXPECT_TRUE(ListRows(window, kPaneList).empty());
  EXPECT_EQ(TextOf(window, 111), "Fe");
}

TEST_F(ElementPropertiesTest, WithoutASelectedElementTheWindowStaysEmpty) {
  OpenTable();
  ASSERT_TRUE(Driver().Do([] { ShowElementPropertiesDialog(CWnd::GetActiveWindow()); }));
  HWND window = PropertiesWindow();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(ReadOnUiThread(SelectedElement), 0);
  EXPECT_EQ(TextOf(window, 100), "");
  EXPECT_EQ(TextOf(window, 111), "");
  EXPECT_TRUE(ListRows(window, kPaneList).empty());
}

TEST_F(ElementPropertiesTest, EnglishTextsAndHelp) {
  SetOnUiThread(LanguageCode, kLanguageEnglish);
  HWND window = OpenFor(kIron);
  EXPECT_EQ(Driver().Text(window), "PERIODIC TABLE - PROPERTIES");
  EXPECT_EQ(TextOf(window, 505), "Melting point");
  EXPECT_EQ(TextOf(window, 514), "Atomic number:");
  EXPECT_EQ(TextOf(window, 186), "Stable isotopes");
  EXPECT_EQ(TextOf(window, 100), "Iron");
  EXPECT_EQ(TextOf(window, 120), "Cubic, body centered");
  EXPECT_EQ(TextOf(window, 535), "g/cm");  // unit labels have no English form
  ClickIn(window, 196);
  const auto box = OpenBox();
  ASSERT_TRUE(box);
  EXPECT_EQ(box->caption, "TREBIN");
  EXPECT_EQ(box->text.substr(0, 48), "UNSTABLE ISOTOPES/DECAY MODES - SIGNS & SYMBOLS:");
  EXPECT_EQ(box->buttons, std::vector<std::string>{"OK"});
  ASSERT_TRUE(Driver().Do([b = box->window] { PressMessageBoxButton(b, IDOK); }));
  EXPECT_EQ(Driver().ActiveWindow(), window);
}

TEST_F(ElementPropertiesTest, ClosedWindowsComeBackFresh) {
  HWND window = OpenFor(kIron);
  ClickIn(window, 2);
  EXPECT_EQ(PropertiesWindow(), nullptr);
  ASSERT_TRUE(Driver().Do([this] { SetActiveWindow(table_); }));
  ClickIn(table_, 100 + kGold);
  HWND again = PropertiesWindow();
  ASSERT_NE(again, nullptr);
  EXPECT_NE(again, window);
  EXPECT_EQ(TextOf(again, 111), "Au");
}

TEST_F(ElementPropertiesTest, MissingDataFilesLeaveThePanesEmpty) {
  std::filesystem::remove_all(Home().path() / "dats/datfiles/atomdef");
  HWND window = OpenFor(kIron);
  ASSERT_NE(window, nullptr);
  for (int pane = 0; pane < kPaneCount; ++pane) {
    ClickIn(window, kPaneRadioBaseId + pane);
    const auto rows = ListRows(window, kPaneList);
    if (pane == kSusceptibilityPane) {
      EXPECT_EQ(rows, std::vector<std::string>(6, "\t\t"));
    } else if (pane == kStableIsotopesPane) {
      EXPECT_EQ(rows.size(), 4u);
    } else {
      EXPECT_TRUE(rows.empty()) << "pane " << pane;
    }
  }
  EXPECT_EQ(TextOf(window, 101), "55.8450");
  EXPECT_FALSE(OpenBox());
}

TEST_F(ElementPropertiesTest, AWindowThatCannotBeMadeIsReported) {
  const std::string original(FindResource(ResourceType::Dialog, "EGENSKAPER")->bytes);
  RegisterResource(ResourceType::Dialog, "EGENSKAPER", "DIALOG EGENSKAPER\nNONSENSE\n");
  OpenTable();
  Cwm_EgenskaperDlg* shown = nullptr;
  ASSERT_TRUE(Driver().Do([&shown] { shown = ShowElementPropertiesDialog(CWnd::GetActiveWindow()); }));
  const auto box = OpenBox();
  RegisterResource(ResourceType::Dialog, "EGENSKAPER", original);
  ASSERT_TRUE(box);
  EXPECT_EQ(box->text, "Cannot create dialog box  EGENSKAPER");
  EXPECT_EQ(box->icon, MB_ICONHAND);
  ASSERT_TRUE(Driver().Do([b = box->window] { PressMessageBoxButton(b, IDOK); }));
  EXPECT_EQ(Driver().Call([&shown] { return shown; }), nullptr);
  EXPECT_EQ(PropertiesWindow(), nullptr);
}

}  // namespace
