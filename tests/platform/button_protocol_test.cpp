// Buttons: the mouse and keyboard protocol, checks and states, groups of radios, double clicks.
#include "tests/platform/dialog_test_support.h"

namespace {

using Commands = std::vector<std::string>;

class ButtonProtocol : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    AddTemplate("BUTTONS",
                "STYLE WS_POPUP WS_VISIBLE\nRECT 0 0 200 160\n"
                "CONTROL button 1 \"Push\" 0 0 40 14 WS_TABSTOP\n"
                "CONTROL button 2 \"Check\" 0 20 40 14 BS_AUTOCHECKBOX WS_TABSTOP\n"
                "CONTROL button 3 \"Manual\" 0 40 40 14 BS_CHECKBOX\n"
                "CONTROL button 4 \"Three\" 0 60 40 14 BS_AUTO3STATE\n"
                "CONTROL button 10 \"r1\" 60 0 40 14 BS_AUTORADIOBUTTON WS_GROUP WS_TABSTOP\n"
                "CONTROL button 11 \"r2\" 60 20 40 14 BS_AUTORADIOBUTTON NOT WS_VISIBLE\n"
                "CONTROL button 12 \"r3\" 60 40 40 14 BS_AUTORADIOBUTTON WS_DISABLED\n"
                "CONTROL button 13 \"r4\" 60 60 40 14 BS_AUTORADIOBUTTON\n"
                "CONTROL button 20 \"other group\" 60 80 40 14 BS_AUTORADIOBUTTON WS_GROUP\n"
                "CONTROL button 30 \"\" 120 0 40 14 BS_OWNERDRAW\n"
                "CONTROL button 31 \"Box\" 120 20 60 40 BS_GROUPBOX\n");
    dialog_ = OpenModeless("BUTTONS");
    PumpDialogs();
    RecordedCommands().clear();
  }
  HWND Item(int id) const { return GetDlgItem(dialog_, id); }
  UINT Check(int id) const { return IsDlgButtonChecked(dialog_, id); }
  Commands Take() { return std::exchange(RecordedCommands(), {}); }

  HWND dialog_ = nullptr;
};

TEST_F(ButtonProtocol, SentPressAndReleaseClickEvenHiddenOrDisabledButtons) {
  struct Case {
    const char* what;
    bool visible;
    bool enabled;
  };
  const Case cases[] = {{"plain", true, true}, {"hidden", false, true}, {"disabled", true, false}, {"both", false, false}};
  for (const Case& c : cases) {
    ShowWindow(Item(1), c.visible ? SW_SHOW : SW_HIDE);
    EnableWindow(Item(1), c.enabled);
    SendClick(Item(1));
    EXPECT_EQ(Take(), (Commands{"1 0"})) << c.what;
    EXPECT_EQ(GetCapture(), nullptr) << c.what;
    EXPECT_EQ(SendMessage(Item(1), BM_GETSTATE, 0, 0) & BST_PUSHED, 0) << c.what;
  }
}

TEST_F(ButtonProtocol, PressTakesFocusAndCaptureAndReleaseOutsideClicksNothing) {
  SendMessage(Item(2), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(3, 3));
  EXPECT_EQ(GetFocus(), Item(2));
  EXPECT_EQ(GetCapture(), Item(2));
  EXPECT_EQ(SendMessage(Item(2), BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_PUSHED | BST_FOCUS));
  SendMessage(Item(2), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(500, 3));
  EXPECT_EQ(SendMessage(Item(2), BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_FOCUS));
  SendMessage(Item(2), WM_LBUTTONUP, 0, MAKELPARAM(500, 3));
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(Check(2), BST_UNCHECKED);
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ButtonProtocol, RealClicksAutoCheckThenNotify) {
  struct Case {
    int id;
    std::vector<UINT> checks;  // after each click
  };
  const Case cases[] = {
      {2, {BST_CHECKED, BST_UNCHECKED}},
      {3, {BST_UNCHECKED, BST_UNCHECKED}},  // a plain check box leaves its check to the program
      {4, {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}},
  };
  for (const Case& c : cases) {
    for (UINT expected : c.checks) {
      ClickOn(Item(c.id));
      PumpDialogs();
      EXPECT_EQ(Check(c.id), expected) << c.id;
      SetTickSource([] { return DWORD{100000}; });  // no double clicks from here on
    }
    EXPECT_EQ(Take(), Commands(c.checks.size(), std::to_string(c.id) + " 0")) << c.id;
    SetTickSource(nullptr);
  }
}

TEST_F(ButtonProtocol, AutoRadioUnchecksItsWholeGroupAndNotifiesEvenWhenChecked) {
  CheckDlgButton(dialog_, 11, BST_CHECKED);  // hidden
  CheckDlgButton(dialog_, 12, BST_CHECKED);  // disabled
  CheckDlgButton(dialog_, 20, BST_CHECKED);  // another group
  EXPECT_TRUE(Take().empty());
  SendClick(Item(13));
  SendClick(Item(13));
  EXPECT_EQ(Take(), (Commands{"13 0", "13 0"}));
  std::vector<UINT> checks;
  for (int id : {10, 11, 12, 13, 20}) checks.push_back(Check(id));
  EXPECT_EQ(checks, (std::vector<UINT>{0, 0, 0, 1, 1}));
}

TEST_F(ButtonProtocol, SetCheckNeverNotifiesAndPushButtonsIgnoreIt) {
  ShowWindow(Item(2), SW_HIDE);
  EnableWindow(Item(2), FALSE);
  SendMessage(Item(2), BM_SETCHECK, BST_CHECKED, 0);
  SendMessage(Item(1), BM_SETCHECK, BST_CHECKED, 0);
  EXPECT_EQ(Check(2), BST_CHECKED);
  EXPECT_EQ(Check(1), BST_UNCHECKED);
  CheckRadioButton(dialog_, 10, 13, 12);
  EXPECT_EQ(Check(12), BST_CHECKED);
  CheckRadioButton(dialog_, 10, 13, 10);
  EXPECT_EQ(Check(12), BST_UNCHECKED);
  EXPECT_EQ(Check(10), BST_CHECKED);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ButtonProtocol, StateReportsCheckPushAndFocus) {
  CheckDlgButton(dialog_, 2, BST_CHECKED);
  SetFocus(Item(2));
  SendMessage(Item(2), BM_SETSTATE, TRUE, 0);
  EXPECT_EQ(SendMessage(Item(2), BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_CHECKED | BST_PUSHED | BST_FOCUS));
  SetFocus(Item(1));
  SendMessage(Item(2), BM_SETSTATE, FALSE, 0);
  EXPECT_EQ(SendMessage(Item(2), BM_GETSTATE, 0, 0), static_cast<LRESULT>(BST_CHECKED));
  int focused = 0;
  for (HWND child : ChildWindows(dialog_)) {
    if (SendMessage(child, BM_GETSTATE, 0, 0) & BST_FOCUS) focused = GetDlgCtrlID(child);
  }
  EXPECT_EQ(focused, 1);
}

TEST_F(ButtonProtocol, DialogCodesPerKind) {
  struct Case {
    int id;
    LRESULT code;
  };
  SetFocus(Item(2));
  const Case cases[] = {{1, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON}, {2, DLGC_BUTTON}, {10, DLGC_BUTTON | DLGC_RADIOBUTTON},
                        {30, DLGC_BUTTON}, {31, DLGC_STATIC}};
  for (const Case& c : cases) EXPECT_EQ(SendMessage(Item(c.id), WM_GETDLGCODE, 0, 0), c.code) << c.id;
}

TEST_F(ButtonProtocol, TheFocusedPushButtonLooksDefaultAndGivesItBackToTheDefaultId) {
  AddTemplate("LOOK",
              "STYLE WS_POPUP WS_VISIBLE\nRECT 0 0 100 60\n"
              "CONTROL button 5 \"Default\" 0 0 40 14 BS_DEFPUSHBUTTON WS_TABSTOP\n"
              "CONTROL button 6 \"Other\" 0 20 40 14 WS_TABSTOP\n"
              "CONTROL button 7 \"Check\" 0 40 40 14 BS_AUTOCHECKBOX WS_TABSTOP\n");
  HWND dialog = OpenModeless("LOOK");
  auto looks = [&] {
    std::vector<bool> defaults;
    for (int id : {5, 6}) defaults.push_back(SendDlgItemMessage(dialog, id, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
    return defaults;
  };
  struct Step {
    int focus;
    std::vector<bool> looks;
  };
  for (const Step& step : {Step{6, {false, true}}, Step{7, {true, false}}, Step{6, {false, true}}, Step{5, {true, false}}}) {
    SetFocus(GetDlgItem(dialog, step.focus));
    EXPECT_EQ(looks(), step.looks) << step.focus;
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(SendMessage(dialog, DM_GETDEFID, 0, 0))), 5);
  }
}

TEST_F(ButtonProtocol, AutoRadioTakesTheFocusWithoutChangingTheChoice) {
  SetFocus(Item(13));
  EXPECT_EQ(Take(), Commands{});
  EXPECT_EQ(Check(13), BST_UNCHECKED);
  SetFocus(Item(1));
  SendClick(Item(10));  // a click checks it once, on release
  EXPECT_EQ(Take(), (Commands{"10 0"}));
}

TEST_F(ButtonProtocol, DoubleClickIsReportedByOwnerDrawnButtonsAndASecondPressElsewhere) {
  struct Case {
    int id;
    Commands expected;
  };
  const Case cases[] = {{30, {"30 0", "30 5"}}, {10, {"10 0", "10 5"}}, {1, {"1 0", "1 0"}}};
  for (const Case& c : cases) {
    SetTickSource([] { return DWORD{1000}; });
    ClickOn(Item(c.id));
    ClickOn(Item(c.id));
    PumpDialogs();
    EXPECT_EQ(Take(), c.expected) << c.id;
    SetTickSource([] { return DWORD{5000}; });
    ClickOn(Item(c.id));  // far later: a fresh single click
    PumpDialogs();
    Take();
  }
  SetTickSource(nullptr);
}

TEST_F(ButtonProtocol, GroupBoxesAreTransparentToTheMouse) {
  RECT box;
  GetWindowRect(Item(31), &box);
  EXPECT_EQ(WindowFromPoint({box.left + 20, box.top + 20}), dialog_);
  RECT push;
  GetWindowRect(Item(1), &push);
  EXPECT_EQ(WindowFromPoint({push.left + 2, push.top + 2}), Item(1));
}

}  // namespace
