// Helpers of the dialog, button and message box tests: a clean window system per test, templates registered
// at run time, a dialog procedure that records commands, steps run whenever the loop is idle, and input.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/controls/button.h"
#include "platform/core/api.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/modal_loop.h"
#include "platform/resources/resource_store.h"

// "id code" for every WM_COMMAND a recording dialog got.
inline std::vector<std::string>& RecordedCommands() {
  static std::vector<std::string> commands;
  return commands;
}

inline std::string CommandText(int id, UINT code) { return std::to_string(id) + " " + std::to_string(code); }

// A dialog procedure that records commands and lets the default processing do the rest (the first tab stop
// gets the focus).
inline LRESULT RecordingDialogProc(HWND, UINT message, WPARAM wParam, LPARAM) {
  if (message == WM_COMMAND) RecordedCommands().push_back(CommandText(LOWORD(wParam), HIWORD(wParam)));
  return message == WM_INITDIALOG;
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetWindowSystem();
    RecordedCommands().clear();
  }
  void TearDown() override {
    SetIdleHook(nullptr);
    ResetWindowSystem();
    for (const std::string& name : names_) UnregisterResource(ResourceType::Dialog, name);
  }

  // Registers "DIALOG name" followed by `body` (the other template lines).
  void AddTemplate(const std::string& name, const std::string& body) {
    RegisterResource(ResourceType::Dialog, name, "DIALOG " + name + "\n" + body);
    names_.push_back(name);
  }

  // A modeless recording dialog of a registered template.
  HWND OpenModeless(const char* name, HWND parent = nullptr) {
    HWND dialog = CreateDialogParam(nullptr, name, parent, &RecordingDialogProc, 0);
    EXPECT_NE(dialog, nullptr) << name;
    return dialog;
  }

 private:
  std::vector<std::string> names_;
};

// Runs one step each time a message loop is idle. When the steps run out while a loop still waits, the test
// fails and WM_QUIT ends the loops.
class IdleSteps {
 public:
  explicit IdleSteps(std::vector<std::function<void()>> steps) : steps_(steps.begin(), steps.end()) {
    SetIdleHook([this] { Next(); });
  }
  ~IdleSteps() { SetIdleHook(nullptr); }
  IdleSteps(const IdleSteps&) = delete;
  IdleSteps& operator=(const IdleSteps&) = delete;

  bool done() const { return steps_.empty(); }

 private:
  void Next() {
    if (steps_.empty()) {
      ADD_FAILURE() << "a message loop is still waiting after the last step";
      PostQuitMessage(0);
      return;
    }
    std::function<void()> step = std::move(steps_.front());
    steps_.pop_front();
    step();
  }

  std::deque<std::function<void()>> steps_;
};

// Delivers what is queued, with the dialog keyboard interface, until nothing is left.
inline void PumpDialogs() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) break;
    if (!PreTranslateDialogMessage(&msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
}

// Creates the modeless dialog `name` and runs the message loop, with the dialog keyboard interface, until
// WM_QUIT; its exit code, or 1 when the dialog could not be made.
inline int RunModelessDialog(const char* name, DLGPROC proc) {
  if (!CreateDialog(nullptr, name, nullptr, proc)) return 1;
  MSG msg;
  while (GetMessage(&msg, nullptr, 0, 0)) {
    if (!PreTranslateDialogMessage(&msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  return static_cast<int>(msg.wParam);
}

inline void PressKey(UINT key, unsigned char character = 0) {
  InjectKey(key, true, character);
  InjectKey(key, false);
}

inline void PressWithShift(UINT key) {
  InjectKey(VK_SHIFT, true);
  PressKey(key);
  InjectKey(VK_SHIFT, false);
}

inline void PressWithAlt(char letter) {
  InjectKey(VK_MENU, true);
  PressKey(static_cast<UINT>(letter), static_cast<unsigned char>(letter));
  InjectKey(VK_MENU, false);
}

// A real click at the middle of a window (through hit-testing).
inline void ClickOn(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  InjectMouseMove({(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2});
  InjectMouseButton(MouseButton::kLeft, true);
  InjectMouseButton(MouseButton::kLeft, false);
}

// What ClickDialogButton does: a left press and release sent to the button at its top-left corner.
inline void SendClick(HWND button) {
  SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendMessage(button, WM_LBUTTONUP, 0, 0);
}
