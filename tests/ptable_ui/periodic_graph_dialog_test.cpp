// The property graph dialog through the driver: the stored property and mode at opening, the property taken
// from the radios at each paint, the main-groups toggle and the English texts.
#include "tests/ptable_ui/ptable_ui_fixture.h"

namespace {

constexpr int kMainGroupsBox = 10333;

TEST_F(PtableUiTest, GraphOpensOnTheStoredPropertyAndMode) {
  const struct {
    int property;
    int mainGroups;
    int checked;
  } cases[] = {{0, 1, 101}, {116, 0, 101}, {108, 1, 108}, {115, 2, 115}};
  for (const auto& c : cases) {
    SetOnUiThread(PeriodicGraphProperty, c.property);
    SetOnUiThread(PeriodicGraphMainGroups, c.mainGroups);
    HWND graph = OpenGraph();
    EXPECT_EQ(Driver().Text(graph), "PERIODESYSTEMET - GRAFIKK");
    EXPECT_EQ(StateOf(graph, c.checked) & BST_CHECKED, static_cast<UINT>(BST_CHECKED)) << c.property;
    EXPECT_EQ(StateOf(graph, kMainGroupsBox) & BST_CHECKED, c.mainGroups == 1 ? BST_CHECKED : 0u) << c.mainGroups;
    EXPECT_EQ(ReadOnUiThread(PeriodicGraphProperty), c.checked);
    ASSERT_TRUE(Driver().PressKey("Escape"));  // the graph
    ASSERT_TRUE(Driver().PressKey("Escape"));  // the table
  }
}

TEST_F(PtableUiTest, EachPaintTakesTheHighestPressedRadio) {
  HWND graph = OpenGraph();
  ASSERT_TRUE(Driver().ClickControl(103));
  EXPECT_EQ(ReadOnUiThread(PeriodicGraphProperty), 103);
  ASSERT_TRUE(Driver().Do([graph] {
    SendDlgItemMessage(graph, 101, BM_SETCHECK, BST_CHECKED, 0);
    InvalidateRect(graph, nullptr, TRUE);
  }));
  EXPECT_EQ(ReadOnUiThread(PeriodicGraphProperty), 103);
  ASSERT_TRUE(Driver().Do([graph] {
    SendDlgItemMessage(graph, 103, BM_SETCHECK, BST_UNCHECKED, 0);
    SendDlgItemMessage(graph, 101, BM_SETCHECK, BST_UNCHECKED, 0);
    InvalidateRect(graph, nullptr, TRUE);
  }));
  EXPECT_EQ(ReadOnUiThread(PeriodicGraphProperty), 103);  // nothing pressed: the stored property stays
}

TEST_F(PtableUiTest, TheGroupBoxTogglesMainGroups) {
  SetOnUiThread(PeriodicGraphMainGroups, 2);
  OpenGraph();
  ASSERT_TRUE(Driver().ClickControl(kMainGroupsBox));
  EXPECT_EQ(ReadOnUiThread(PeriodicGraphMainGroups), 1);
  ASSERT_TRUE(Driver().ClickControl(kMainGroupsBox));
  EXPECT_EQ(ReadOnUiThread(PeriodicGraphMainGroups), 0);
}

TEST_F(PtableUiTest, GraphInEnglish) {
  SetOnUiThread(LanguageCode, kLanguageEnglish);
  HWND graph = OpenGraph();
  EXPECT_EQ(Driver().Text(graph), "PERIODIC TABLE - GRAPHICS");
  EXPECT_EQ(TextOf(graph, kMainGroupsBox), "Group IA - VIIIA");
  EXPECT_EQ(TextOf(graph, 112), "Electronegativity Pauling");
  EXPECT_EQ(TextOf(graph, 2), "Close");
  EXPECT_EQ(TextOf(graph, 116), "xx");
}

TEST_F(PtableUiTest, TheGraphIsDrawnOnWhite) {
  HWND graph = OpenGraph();
  const COLORREF ground = Driver().Call([graph] {
    HDC dc = GetDC(graph);
    const COLORREF pixel = GetPixel(dc, 300, 140);
    ReleaseDC(graph, dc);
    return pixel;
  });
  EXPECT_EQ(ground, RGB(255, 255, 255));
}

}  // namespace
