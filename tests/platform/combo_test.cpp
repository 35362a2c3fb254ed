// Combo box: the order of its notifications, the drop-down list's loop (mouse and keys), the edit part.
#include "platform/dialogs/dialog.h"
#include "platform/driver/inspectors.h"
#include "platform/resources/resource_store.h"
#include "tests/platform/controls_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class ComboTest : public ControlsTest {
 protected:
  HWND Combo(DWORD kind, std::initializer_list<const char*> items, int id = 5) {
    HWND combo = Create("ComboBox", kind | WS_VSCROLL, {10, 10 + 30 * (id - 5), 160, 150}, id);
    for (const char* item : items) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    Notes();
    return combo;
  }
  // Queues a click at a screen point; the queue is pumped later, so a nested loop finds it waiting.
  static void QueueClick(POINT screen) {
    InjectMouseMove(screen);
    InjectMouseButton(MouseButton::kLeft, true);
    InjectMouseButton(MouseButton::kLeft, false);
  }
  static void QueueKey(UINT key, unsigned char character = 0, UINT modifier = 0) {
    if (modifier) InjectKey(modifier, true);
    InjectKey(key, true, character);
    InjectKey(key, false);
    if (modifier) InjectKey(modifier, false);
  }
  static POINT Centre(HWND window) {
    RECT rect;
    GetWindowRect(window, &rect);
    return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
  // Screen point of item `index` of the dropped list of `combo`, which is tall enough for all its items.
  static POINT ItemOnScreen(HWND combo, int index) {
    RECT rect;
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&rect));
    const auto count = static_cast<int>(SendMessage(combo, CB_GETCOUNT, 0, 0));
    const int height = (rect.bottom - rect.top - 2) / count;
    return {rect.left + 10, rect.top + 1 + height * index + height / 2};
  }
};

TEST_F(ComboTest, ClickChoiceInADropDownListNotifiesInOrder) {
  HWND combo = Combo(CBS_DROPDOWNLIST, {"zero", "one", "two"});
  QueueClick(Centre(combo));
  QueueClick(ItemOnScreen(combo, 2));
  PumpPending();
  EXPECT_EQ(Notes(), (Lines{"5:3", "5:7", "5:1"}));  // CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELCHANGE
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
  EXPECT_EQ(Text(combo), "two");
  EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(GetFocus(), combo);
}

TEST_F(ComboTest, TheDroppedListShowsWholeRowsUnlessTheStyleSaysNot) {
  constexpr int kAsked = 140;  // the combo box's height as created: field and list
  for (DWORD style : {DWORD{0}, CBS_NOINTEGRALHEIGHT}) {
    SCOPED_TRACE(style);
    HWND combo = Create("ComboBox", CBS_DROPDOWNLIST | WS_VSCROLL | style, {10, 10, 160, 10 + kAsked}, 5);
    for (int i = 0; i < 30; ++i) SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("item"));
    RECT field, dropped;
    GetWindowRect(combo, &field);
    SendMessage(combo, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&dropped));
    const int asked_list = kAsked - (field.bottom - field.top) - 2;  // inside the list's border
    const auto row = static_cast<int>(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0));
    ASSERT_NE(asked_list % row, 0);
    const int shown = dropped.bottom - dropped.top - 2;
    if (style) {
      EXPECT_EQ(shown, asked_list);
    } else {
      EXPECT_EQ(shown % row, 0) << shown;
      EXPECT_GT(shown + row, asked_list);
    }
    DestroyWindow(combo);
  }
}

TEST_F(ComboTest, TheEditPartShowsTheChoiceAfterTheSelectionNotice) {
  HWND combo = Combo(CBS_DROPDOWN, {"alpha", "beta"});
  SetWindowText(combo, "typed");
  std::string text_during_notice;
  log_.On(parent_, WM_COMMAND, [&](HWND, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
    notes_.push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
    if (HIWORD(wParam) == CBN_SELCHANGE) text_during_notice = GetWindowTextString(reinterpret_cast<HWND>(lParam));
    return 0;
  });
  SetFocus(combo);
  Notes();
  QueueKey(VK_F4);  // opens; the keys after it wait in the queue for the list's loop
  QueueKey(VK_DOWN);
  QueueKey(VK_RETURN, '\r');
  PumpPending();
  EXPECT_EQ(Notes(), (Lines{"5:7", "5:1"}));
  EXPECT_EQ(text_during_notice, "typed");
  EXPECT_EQ(Text(combo), "alpha");
}

TEST_F(ComboTest, EscapeAndAClickOutsideCloseWithoutAChoice) {
  HWND combo = Combo(CBS_DROPDOWNLIST, {"a", "b", "c"});
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  SetFocus(combo);
  Notes();
  QueueKey(VK_F4);
  QueueKey(VK_DOWN);  // in the open list: moves the highlight only
  QueueKey(VK_ESCAPE, 0x1B);
  PumpPending();
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
  QueueKey(VK_DOWN, 0, VK_MENU);  // Alt+Down opens too
  QueueClick({480, 380});
  PumpPending();
  EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_EQ(Notes(), (Lines{"5:7", "5:7"}));
}

TEST_F(ComboTest, ArrowsOnAClosedListChooseAndProgramsGetNoNotice) {
  HWND combo = Combo(CBS_DROPDOWNLIST, {"a", "b"});
  SendMessage(combo, CB_SETCURSEL, 0, 0);
  EXPECT_EQ(Text(combo), "a");
  SetFocus(combo);
  Notes();
  Key(VK_DOWN);
  EXPECT_EQ(Notes(), (Lines{"5:1"}));
  EXPECT_EQ(Text(combo), "b");
  Key(VK_DOWN);
  EXPECT_EQ(Notes(), Lines{});
  SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
  EXPECT_EQ(Text(combo), "");
  EXPECT_EQ(Notes(), Lines{});
}

TEST_F(ComboTest, EditPartTypingFocusAndReset) {
  HWND combo = Combo(CBS_DROPDOWN | CBS_SORT | CBS_AUTOHSCROLL, {"pear", "apple"});
  HWND other = Combo(CBS_DROPDOWNLIST, {"x"}, 6);
  char first[16] = {};
  SendMessage(combo, CB_GETLBTEXT, 0, reinterpret_cast<LPARAM>(first));
  EXPECT_STREQ(first, "apple");
  SetFocus(combo);
  EXPECT_EQ(GetFocus(), GetDlgItem(combo, kComboEditId));
  Type("ki");
  SendMessage(combo, CB_SETCURSEL, 1, 0);
  EXPECT_EQ(Text(combo), "pear");
  SetFocus(other);
  EXPECT_EQ(Notes(), (Lines{"5:3", "5:5", "5:5", "5:4", "6:3"}));  // SETFOCUS, EDITCHANGE x2, KILLFOCUS
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  EXPECT_EQ(Text(combo), "");
  EXPECT_EQ(SendMessage(combo, CB_GETCOUNT, 0, 0), 0);
  EXPECT_EQ(SendMessage(combo, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("PEAR")),
            CB_ERR);
}

TEST_F(ComboTest, ColourRequestsOfThePartsComeWithTheComboHandle) {
  HWND combo = Combo(CBS_DROPDOWN, {"a"});
  std::vector<HWND> askers;
  for (UINT message : {WM_CTLCOLOREDIT, WM_CTLCOLORLISTBOX}) {
    log_.On(parent_, message, [&](HWND, WPARAM, LPARAM lParam) -> std::optional<LRESULT> {
      askers.push_back(reinterpret_cast<HWND>(lParam));
      return std::nullopt;
    });
  }
  InvalidateRect(combo, nullptr, TRUE);
  InvalidateRect(GetDlgItem(combo, kComboEditId), nullptr, TRUE);
  PumpPending();
  ASSERT_FALSE(askers.empty());
  for (HWND asker : askers) EXPECT_EQ(asker, combo);
}

TEST_F(ComboTest, TheDriverChoosesAsAClickDoes) {
  const DriverInspectors& driver = GetDriverInspectors();
  HWND combo = Combo(CBS_DROPDOWN, {"alpha", "beta"});
  log_.On(parent_, WM_COMMAND, [&](HWND, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
    notes_.push_back(std::to_string(LOWORD(wParam)) + ":" + std::to_string(HIWORD(wParam)));
    if (HIWORD(wParam) == CBN_DROPDOWN) {  // refills its list, as some dialogs do
      SendMessage(combo, CB_RESETCONTENT, 0, 0);
      for (const char* item : {"gamma", "beta", "alpha"}) {
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
      }
    }
    return 0;
  });
  EXPECT_EQ(driver.items(combo), (Lines{"alpha", "beta"}));
  ASSERT_TRUE(driver.select_text(combo, "BETA"));
  EXPECT_EQ(Notes(), (Lines{"5:3", "5:7", "5:1"}));
  EXPECT_EQ(Text(combo), "beta");
  EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
  EXPECT_FALSE(driver.select_text(combo, "delta"));
  EXPECT_FALSE(driver.select_index(combo, 7));

  HWND list = Create("ListBox", LBS_NOTIFY, {200, 10, 300, 80}, 8);
  for (const char* item : {"x", "y"}) SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
  Notes();
  ASSERT_TRUE(driver.select_index(list, 1));
  ASSERT_TRUE(driver.select_index(list, 1));  // the item already selected: no notice
  EXPECT_EQ(Notes(), (Lines{"5:4", "8:4", "8:1"}));  // CBN_KILLFOCUS, LBN_SETFOCUS, LBN_SELCHANGE
  EXPECT_EQ(driver.items(parent_), std::nullopt);
}

// In a dialog, Tab enters an editable combo box's edit part and leaves it again; arrows there choose items.
TEST(ComboInDialog, TabPassesThroughTheEditPart) {
  RegisterResource(ResourceType::Dialog, "COMBOS", R"(DIALOG COMBOS
STYLE WS_POPUP WS_CAPTION
FONT 8 "Helv"
RECT 10 10 200 100
CONTROL edit 101 "" 4 4 60 12 WS_BORDER WS_TABSTOP
CONTROL combobox 102 "" 70 4 60 60 CBS_DROPDOWN WS_VSCROLL WS_TABSTOP
CONTROL edit 103 "" 136 4 60 12 WS_BORDER WS_TABSTOP
CONTROL button 1 "OK" 4 60 40 14 BS_DEFPUSHBUTTON WS_TABSTOP
)");
  MessageLog log;
  HWND owner = log.Create("owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0, 500, 400});
  static std::string combo_text, last_text;
  SetIdleHook([] {
    const std::pair<UINT, unsigned char> keys[] = {{VK_TAB, '\t'}, {VK_DOWN, 0}, {VK_DOWN, 0}, {VK_TAB, '\t'},
                                                   {VK_OEM, 'z'},   {VK_RETURN, '\r'}};
    for (const auto& [key, typed] : keys) {
      InjectKey(key, true, typed);
      InjectKey(key, false);
    }
    SetIdleHook(nullptr);
  });
  auto proc = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
    if (message == WM_INITDIALOG) {
      for (const char* item : {"one", "two", "three"}) {
        SendDlgItemMessage(dialog, 102, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
      }
      return TRUE;
    }
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
      combo_text = GetWindowTextString(GetDlgItem(dialog, 102));
      last_text = GetWindowTextString(GetDlgItem(dialog, 103));
      EndDialog(dialog, IDOK);
      return TRUE;
    }
    return FALSE;
  };
  EXPECT_EQ(DialogBoxParam(nullptr, "COMBOS", owner, proc, 0), IDOK);
  EXPECT_EQ(combo_text, "two");
  EXPECT_EQ(last_text, "z");
  UnregisterResource(ResourceType::Dialog, "COMBOS");
}

}  // namespace
