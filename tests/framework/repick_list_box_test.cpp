// The list box that tells its parent of every click on an entry: a click on the entry already selected is told
// as a change of selection is; a double click, a press beside the entries and keys tell nothing more than the
// list itself does.
#include "framework/repick_list_box.h"

#include "tests/platform/controls_fixture.h"

namespace {

using Lines = std::vector<std::string>;

POINT ItemPoint(HWND list, int index) {
  RECT rect;
  SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rect));
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

using RepickListBoxTest = ControlsTest;

TEST_F(RepickListBoxTest, EveryClickOnAnEntryIsToldOnce) {
  HWND list = Create("ListBox", WS_BORDER | LBS_NOTIFY, {10, 10, 160, 110}, 9);
  for (const char* item : {"one", "two"}) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  RepickListBox repick;
  ASSERT_TRUE(repick.SubclassWindow(list));
  SetFocus(list);
  Notes();
  const struct {
    const char* what;
    POINT point;
    bool twice;
    Lines notes;
  } clicks[] = {
      // A press beside the entries between two on one entry keeps them apart: no double click.
      {"another entry", ItemPoint(list, 1), false, {"9:1"}},   {"beside the entries", {20, 90}, false, {}},
      {"the entry selected", ItemPoint(list, 1), false, {"9:1"}}, {"beside the entries", {20, 90}, false, {}},
      {"a double click on it", ItemPoint(list, 1), true, {"9:1", "9:2"}},
      {"the first entry", ItemPoint(list, 0), false, {"9:1"}},
  };
  for (const auto& click : clicks) {
    SCOPED_TRACE(click.what);
    Click(list, click.point, click.twice);
    EXPECT_EQ(Notes(), click.notes);
  }
  Key(VK_UP);  // already the first
  EXPECT_EQ(Notes(), Lines{});
}

}  // namespace
