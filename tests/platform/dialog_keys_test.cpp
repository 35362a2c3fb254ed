// The dialog keyboard interface: Enter, Escape, Tab, arrows within groups, mnemonics.
#include "tests/platform/dialog_test_support.h"

namespace {

using Commands = std::vector<std::string>;

class DialogKeys : public DialogTest {
 protected:
  HWND Item(int id) const { return GetDlgItem(dialog_, id); }
  void Open(const std::string& controls) {
    AddTemplate("KEYS", "STYLE WS_POPUP WS_VISIBLE\nRECT 0 0 200 100\n" + controls);
    dialog_ = OpenModeless("KEYS");
    RecordedCommands().clear();
  }
  Commands Press(UINT key) {
    RecordedCommands().clear();
    PressKey(key);
    PumpDialogs();
    return RecordedCommands();
  }

  HWND dialog_ = nullptr;
};

TEST_F(DialogKeys, EnterPressesTheFocusedPushButtonElseAnEnabledDefaultElseOk) {
  struct Case {
    const char* what;
    const char* default_button;  // control 20, the default button
    int focus;                   // control given the focus
    Commands expected;
  };
  const Case cases[] = {
      {"hidden enabled default", "BS_DEFPUSHBUTTON NOT WS_VISIBLE", 30, {"20 0"}},
      {"hidden disabled default", "BS_DEFPUSHBUTTON NOT WS_VISIBLE WS_DISABLED", 30, {}},
      {"visible disabled default", "BS_DEFPUSHBUTTON WS_DISABLED", 30, {}},
      {"focused push button wins", "BS_DEFPUSHBUTTON WS_DISABLED", 40, {"40 0"}},
      {"focused owner-drawn button is no push button", "BS_DEFPUSHBUTTON", 50, {"20 0"}},
      {"no default button", "BS_PUSHBUTTON", 30, {"1 0"}},
  };
  for (const Case& c : cases) {
    Open(std::string("CONTROL button 20 \"Default\" 0 0 40 14 ") + c.default_button +
         "\nCONTROL button 30 \"Check\" 0 20 40 14 BS_AUTOCHECKBOX WS_TABSTOP"
         "\nCONTROL button 40 \"Push\" 0 40 40 14 WS_TABSTOP"
         "\nCONTROL button 50 \"\" 0 60 40 14 BS_OWNERDRAW WS_TABSTOP\n");
    SetFocus(Item(c.focus));
    EXPECT_EQ(Press(VK_RETURN), c.expected) << c.what;
    DestroyWindow(dialog_);
  }
}

TEST_F(DialogKeys, EscapeSendsCancelEvenWithoutSuchAControl) {
  Open("CONTROL button 40 \"Push\" 0 40 40 14 WS_TABSTOP\n");
  EXPECT_EQ(Press(VK_ESCAPE), (Commands{"2 0"}));
}

TEST_F(DialogKeys, TabVisitsUsableTabStopsInTemplateOrderAndWraps) {
  Open("CONTROL button 1 \"a\" 0 0 40 10 WS_TABSTOP\n"
       "CONTROL button 2 \"hidden\" 0 10 40 10 WS_TABSTOP NOT WS_VISIBLE\n"
       "CONTROL button 3 \"no stop\" 0 20 40 10\n"
       "CONTROL button 4 \"b\" 0 30 40 10 BS_AUTOCHECKBOX WS_TABSTOP\n"
       "CONTROL button 5 \"disabled\" 0 40 40 10 WS_TABSTOP WS_DISABLED\n"
       "CONTROL button 6 \"c\" 0 50 40 10 WS_TABSTOP\n");
  ASSERT_EQ(GetFocus(), Item(1));
  std::vector<int> forward;
  for (int i = 0; i < 3; ++i) {
    Press(VK_TAB);
    forward.push_back(GetDlgCtrlID(GetFocus()));
  }
  EXPECT_EQ(forward, (std::vector<int>{4, 6, 1}));
  PressWithShift(VK_TAB);
  PumpDialogs();
  EXPECT_EQ(GetFocus(), Item(6));
}

TEST_F(DialogKeys, ArrowsMoveWithinTheGroupAndCheckAutoRadios) {
  Open("CONTROL button 1 \"r1\" 0 0 40 10 BS_AUTORADIOBUTTON WS_GROUP WS_TABSTOP\n"
       "CONTROL button 2 \"r2\" 0 10 40 10 BS_AUTORADIOBUTTON\n"
       "CONTROL button 3 \"r3\" 0 20 40 10 BS_AUTORADIOBUTTON WS_DISABLED\n"
       "CONTROL button 4 \"r4\" 0 30 40 10 BS_AUTORADIOBUTTON\n"
       "CONTROL button 5 \"next group\" 0 40 40 10 WS_GROUP WS_TABSTOP\n");
  SetFocus(Item(1));
  PumpDialogs();
  EXPECT_EQ(Press(VK_DOWN), (Commands{"2 0"}));
  EXPECT_EQ(Press(VK_DOWN), (Commands{"4 0"}));  // the disabled one is skipped
  EXPECT_EQ(IsDlgButtonChecked(dialog_, 4), BST_CHECKED);
  EXPECT_EQ(IsDlgButtonChecked(dialog_, 2), BST_UNCHECKED);
  EXPECT_EQ(Press(VK_DOWN), (Commands{"1 0"}));  // wraps inside the group
  EXPECT_EQ(Press(VK_UP), (Commands{"4 0"}));
  EXPECT_EQ(GetFocus(), Item(4));
}

TEST_F(DialogKeys, TabIntoARadioGroupLandsOnItsCheckedRadioAndChangesNothing) {
  const std::string radios =
      "CONTROL button 1 \"r1\" 0 10 40 10 BS_AUTORADIOBUTTON WS_GROUP WS_TABSTOP\n"
      "CONTROL button 2 \"r2\" 0 20 40 10 BS_AUTORADIOBUTTON\n"
      "CONTROL button 3 \"r3\" 0 30 40 10 BS_AUTORADIOBUTTON\n"
      "CONTROL button 4 \"after\" 0 40 40 10 WS_GROUP WS_TABSTOP\n";
  const auto checks = [this] {
    std::vector<UINT> states;
    for (int id = 1; id <= 3; ++id) states.push_back(IsDlgButtonChecked(dialog_, id));
    return states;
  };
  // Opening with the group as the first tab stop checks none of it.
  Open(radios);
  EXPECT_EQ(GetFocus(), Item(1));
  EXPECT_EQ(checks(), (std::vector<UINT>{0, 0, 0}));
  EXPECT_TRUE(RecordedCommands().empty());
  DestroyWindow(dialog_);

  struct Case {
    const char* what;
    int checked;  // 0: none
    int lands;    // where Tab and Shift+Tab put the focus in the group
  };
  const Case cases[] = {{"third checked", 3, 3}, {"first checked", 1, 1}, {"none checked", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Open("CONTROL button 9 \"before\" 0 0 40 10 WS_TABSTOP\n" + radios);
    if (c.checked) CheckRadioButton(dialog_, 1, 3, c.checked);
    const std::vector<UINT> before = checks();
    std::vector<int> visits;
    for (int i = 0; i < 3; ++i) {
      Press(VK_TAB);
      visits.push_back(GetDlgCtrlID(GetFocus()));
    }
    for (int i = 0; i < 3; ++i) {
      PressWithShift(VK_TAB);
      PumpDialogs();
      visits.push_back(GetDlgCtrlID(GetFocus()));
    }
    EXPECT_EQ(visits, (std::vector<int>{c.lands, 4, 9, 4, c.lands, 9}));
    EXPECT_EQ(checks(), before);
    EXPECT_TRUE(RecordedCommands().empty());
    // The arrows still move the choice, and the next Tab into the group finds it.
    Press(VK_TAB);
    EXPECT_EQ(Press(VK_DOWN), (Commands{std::to_string(c.lands % 3 + 1) + " 0"}));
    Press(VK_TAB);
    Press(VK_TAB);
    Press(VK_TAB);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.lands % 3 + 1);
    DestroyWindow(dialog_);
  }
}

TEST_F(DialogKeys, WithoutGroupsTheDialogIsOneGroupAndLabelsAreSkipped) {
  Open("CONTROL button 1 \"a\" 0 0 40 10 WS_TABSTOP\n"
       "CONTROL static 2 \"label\" 0 10 40 10\n"
       "CONTROL button 3 \"b\" 0 20 40 10\n");
  Press(VK_RIGHT);
  EXPECT_EQ(GetFocus(), Item(3));
  Press(VK_RIGHT);
  EXPECT_EQ(GetFocus(), Item(1));
  Press(VK_LEFT);
  EXPECT_EQ(GetFocus(), Item(3));
}

TEST_F(DialogKeys, MnemonicsClickButtonsAndPassLabelsOnToTheNextTabStop) {
  Open("CONTROL static 10 \"&Name\" 0 0 40 10\n"
       "CONTROL button 11 \"field\" 0 10 40 10 BS_AUTOCHECKBOX WS_TABSTOP\n"
       "CONTROL button 12 \"&Go\" 0 20 40 10 WS_TABSTOP\n"
       "CONTROL static 9 \"A&N shown as it is\" 0 50 40 10 SS_NOPREFIX\n"
       "CONTROL button 13 \"Fish && &chips\" 0 30 40 10 BS_AUTOCHECKBOX WS_TABSTOP\n");
  SetFocus(Item(12));
  PressWithAlt('N');
  PumpDialogs();
  EXPECT_EQ(GetFocus(), Item(11));
  EXPECT_TRUE(RecordedCommands().empty());
  RecordedCommands().clear();
  PressWithAlt('G');
  PumpDialogs();
  EXPECT_EQ(RecordedCommands(), (Commands{"12 0"}));
  EXPECT_EQ(GetFocus(), Item(12));
  RecordedCommands().clear();
  PressKey('C', 'c');  // a plain letter works where the focus takes no characters
  PumpDialogs();
  EXPECT_EQ(RecordedCommands(), (Commands{"13 0"}));
  EXPECT_EQ(IsDlgButtonChecked(dialog_, 13), BST_CHECKED);
}

TEST_F(DialogKeys, SpacePushesTheFocusedButtonAndReleasesIntoAClick) {
  Open("CONTROL button 5 \"owner\" 0 0 40 10 BS_OWNERDRAW WS_TABSTOP\n");
  ASSERT_EQ(GetFocus(), Item(5));
  InjectKey(VK_SPACE, true, ' ');
  PumpDialogs();
  EXPECT_EQ(SendMessage(Item(5), BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_PUSHED | BST_FOCUS));
  EXPECT_TRUE(RecordedCommands().empty());
  InjectKey(VK_SPACE, false);
  PumpDialogs();
  EXPECT_EQ(RecordedCommands(), (Commands{"5 0"}));
  EXPECT_EQ(SendMessage(Item(5), BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_FOCUS));
}

}  // namespace
