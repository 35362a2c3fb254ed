// Dialogs built from templates: geometry in dialog units, font, placement, default button, failures.
#include "platform/controls/static.h"
#include "tests/platform/dialog_test_support.h"

namespace {

constexpr const char* kHeader = "STYLE WS_POPUP WS_CAPTION\n";

RECT ClientRectIn(HWND parent, HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, parent, &rect);
  return rect;
}

class DialogCreate : public DialogTest {};

TEST_F(DialogCreate, DialogUnitsFollowTheFixedBaseUnitsOfTheTemplateFont) {
  struct Case {
    const char* font;
    RECT client;
    RECT control;
  };
  // Helv 8: 7 x 13; Fixedsys 9: 8 x 15; x*bx/4 and y*by/8 rounded, each value on its own.
  const Case cases[] = {
      {"FONT 8 \"Helv\"", {0, 0, 175, 98}, {18, 33, 18 + 53, 33 + 23}},
      {"FONT 9 \"Fixedsys\"", {0, 0, 200, 113}, {20, 38, 20 + 60, 38 + 26}},
  };
  for (const Case& c : cases) {
    AddTemplate("UNITS", std::string(kHeader) + c.font + "\nRECT 0 0 100 60\nCONTROL static 5 \"x\" 10 20 30 14\n");
    HWND dialog = OpenModeless("UNITS");
    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client, c.client) << c.font;
    EXPECT_EQ(ClientRectIn(dialog, GetDlgItem(dialog, 5)), c.control) << c.font;
    DestroyWindow(dialog);
  }
}

TEST_F(DialogCreate, PopupIsPlacedFromTheOwnersClientOriginAndKeptOnScreen) {
  AddTemplate("OWNER", "STYLE WS_POPUP WS_VISIBLE\nFONT 9 \"Fixedsys\"\nRECT 50 27 150 107\n");
  HWND owner = OpenModeless("OWNER");  // at 100, 51 (50 * 8 / 4, 27 * 15 / 8 rounded)
  AddTemplate("PLACED", std::string(kHeader) + "RECT 20 16 40 16\n");
  AddTemplate("FAR", std::string(kHeader) + "RECT 2000 2000 40 16\n");
  AddTemplate("ABS", "STYLE WS_POPUP DS_ABSALIGN\nRECT 20 16 40 16\n");
  struct Case {
    const char* name;
    POINT expected;
  };
  const Case cases[] = {{"PLACED", {135, 77}}, {"FAR", {1280 - 70, 1024 - 26}}, {"ABS", {35, 26}}};
  for (const Case& c : cases) {
    HWND dialog = OpenModeless(c.name, owner);
    RECT rect;
    GetWindowRect(dialog, &rect);
    EXPECT_EQ((POINT{rect.left, rect.top}), c.expected) << c.name;
    EXPECT_EQ(GetWindow(dialog, GW_OWNER), owner) << c.name;
    DestroyWindow(dialog);
  }
}

TEST_F(DialogCreate, ControlsComeInTemplateOrderWithTheDialogFont) {
  AddTemplate("ITEMS", std::string(kHeader) +
                           "RECT 0 0 100 60\n"
                           "CONTROL static 10 \"A\" 0 0 10 8\n"
                           "CONTROL button 11 \"B\" 0 10 10 8 NOT WS_VISIBLE WS_DISABLED\n"
                           "CONTROL static 12 \"C\" 0 20 10 8 SS_CENTER\n");
  HWND dialog = OpenModeless("ITEMS");
  std::vector<int> ids;
  for (HWND child : ChildWindows(dialog)) ids.push_back(GetDlgCtrlID(child));
  EXPECT_EQ(ids, (std::vector<int>{10, 11, 12}));
  HWND hidden = GetDlgItem(dialog, 11);
  EXPECT_FALSE(GetWindowLong(hidden, GWL_STYLE) & WS_VISIBLE);
  EXPECT_FALSE(IsWindowEnabled(hidden));
  EXPECT_EQ(GetWindowLong(GetDlgItem(dialog, 12), GWL_STYLE) & 0xFFFF, static_cast<LONG>(SS_CENTER));
  LRESULT font = SendMessage(dialog, WM_GETFONT, 0, 0);
  EXPECT_NE(font, 0);
  for (HWND child : ChildWindows(dialog)) EXPECT_EQ(SendMessage(child, WM_GETFONT, 0, 0), font);
}

TEST_F(DialogCreate, TheFirstDefaultPushButtonGivesTheDefaultId) {
  AddTemplate("DEFID", std::string(kHeader) +
                           "RECT 0 0 100 60\n"
                           "CONTROL button 7 \"A\" 0 0 10 8 BS_PUSHBUTTON\n"
                           "CONTROL button 8 \"B\" 0 10 10 8 BS_DEFPUSHBUTTON NOT WS_VISIBLE\n"
                           "CONTROL button 9 \"C\" 0 20 10 8 BS_DEFPUSHBUTTON\n");
  AddTemplate("NODEF", std::string(kHeader) + "RECT 0 0 100 60\nCONTROL button 7 \"A\" 0 0 10 8\n");
  auto answer = static_cast<std::uintptr_t>(SendMessage(OpenModeless("DEFID"), DM_GETDEFID, 0, 0));
  EXPECT_EQ(LOWORD(answer), 8);
  EXPECT_EQ(HIWORD(answer), DC_HASDEFID);
  EXPECT_EQ(SendMessage(OpenModeless("NODEF"), DM_GETDEFID, 0, 0), 0);
}

TEST_F(DialogCreate, InitDialogFocusesTheFirstUsableTabStop) {
  AddTemplate("FOCUS", std::string(kHeader) +
                           "RECT 0 0 100 60\n"
                           "CONTROL button 1 \"hidden\" 0 0 10 8 WS_TABSTOP NOT WS_VISIBLE\n"
                           "CONTROL button 2 \"disabled\" 0 10 10 8 WS_TABSTOP WS_DISABLED\n"
                           "CONTROL button 3 \"plain\" 0 20 10 8\n"
                           "CONTROL button 4 \"first\" 0 30 10 8 WS_TABSTOP\n");
  HWND dialog = OpenModeless("FOCUS");
  EXPECT_EQ(GetFocus(), GetDlgItem(dialog, 4));
}

TEST_F(DialogCreate, MissingOrBrokenTemplatesFail) {
  AddTemplate("BADSTYLE", "STYLE WS_POPUP NO_SUCH_STYLE\nRECT 0 0 10 10\n");
  AddTemplate("BADCLASS", std::string(kHeader) + "RECT 0 0 10 10\nCONTROL nosuchclass 1 \"\" 0 0 5 5\n");
  for (const char* name : {"NOSUCHTEMPLATE", "BADSTYLE", "BADCLASS"}) {
    EXPECT_EQ(DialogBox(nullptr, name, nullptr, &RecordingDialogProc), -1) << name;
    EXPECT_EQ(CreateDialog(nullptr, name, nullptr, &RecordingDialogProc), nullptr) << name;
  }
  EXPECT_TRUE(TopLevelWindows().empty());
}

TEST_F(DialogCreate, VisibleModelessDialogIsShownAndActive) {
  AddTemplate("SHOWN", "STYLE WS_POPUP WS_VISIBLE\nRECT 0 0 10 10\n");
  AddTemplate("HIDDEN", "STYLE WS_POPUP\nRECT 0 0 10 10\n");
  HWND shown = OpenModeless("SHOWN");
  EXPECT_TRUE(IsWindowVisible(shown));
  EXPECT_EQ(GetActiveWindow(), shown);
  EXPECT_FALSE(IsWindowVisible(OpenModeless("HIDDEN")));
}

}  // namespace
