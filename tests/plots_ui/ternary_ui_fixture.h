// Runs the ternary plot under the test driver in a fresh copy of the shipped data folder, with the options
// and the language restored after each test, and helpers that act as a user does.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "chemcore/language.h"
#include "platform/afx/wnd.h"
#include "platform/controls/control_messages.h"
#include "plots/ternary_run_function.h"
#include "plots/ternary_state_logic.h"
#include "settings/settings.h"
#include "tests/support/program_test.h"
#include "tests/support/window_reads.h"

class TernaryUiTest : public ProgramTest {
 protected:
  void SetUp() override { StartProgram(&RunEmptyFrameApp); }
  void TearDown() override {
    ProgramTest::TearDown();
    LanguageCode = saved_language_;
    TernaryPlotOptions = saved_options_;
  }

  void Open(int language = kLanguageNorwegian) {
    ASSERT_TRUE(Driver().Do([language] {
      LanguageCode = language;
      RunTernaryPlotDialog(CWnd::GetActiveWindow());
    })) << Driver().error();
    dialog_ = Driver().ActiveWindow();
  }
  HWND Dialog() const { return dialog_; }

  std::string Text(int id) { return Driver().Text(Driver().Control(id, dialog_)); }
  void Put(int id, const std::string& text) {
    HWND field = Driver().Control(id, dialog_);
    ASSERT_TRUE(Driver().Do([field, text] { SetWindowText(field, text.c_str()); }));
  }
  void Click(int id) { ASSERT_TRUE(Driver().ClickControl(id)) << Driver().error(); }
  bool Checked(int id) { return IsButtonChecked(Driver(), Driver().Control(id, dialog_)); }
  // A click at a point of the dialog's client area.
  void ClickAt(int x, int y, MouseButton button = MouseButton::kLeft) {
    ASSERT_TRUE(Driver().Click(ScreenPoint(x, y), button)) << Driver().error();
  }
  POINT ScreenPoint(int x, int y) {
    HWND dialog = dialog_;
    return Driver().Call([dialog, x, y] {
      POINT p{x, y};
      ClientToScreen(dialog, &p);
      return p;
    });
  }
  TernaryPlotState State() {
    return Driver().Call([] { return TernaryPlot; });
  }
  TernaryPlotOptionValues Options() {
    return Driver().Call([] { return TernaryPlotOptions; });
  }
  std::vector<std::string> ListItems(int id) { return ListBoxItems(Driver(), Driver().Control(id, dialog_)); }
  void SelectItem(int id, int index) {
    HWND list = Driver().Control(id, dialog_);
    ASSERT_TRUE(Driver().Do([list, index] { SendMessage(list, LB_SETCURSEL, static_cast<WPARAM>(index), 0); }));
  }
  void DoubleClickItem(int id, int index) {
    HWND list = Driver().Control(id, dialog_);
    const POINT centre = Driver().Call([list, index] {
      RECT item{};
      SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
      POINT p{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
      ClientToScreen(list, &p);
      return p;
    });
    ASSERT_TRUE(Driver().DoubleClick(centre)) << Driver().error();
  }
  // The open message box's text, closed with OK; none when no box is open.
  std::optional<std::string> TakeMessageBox() { return TakeTrebinMessageBox(Driver()); }

 private:
  HWND dialog_ = nullptr;
  std::int32_t saved_language_ = LanguageCode;
  TernaryPlotOptionValues saved_options_ = TernaryPlotOptions;
};
