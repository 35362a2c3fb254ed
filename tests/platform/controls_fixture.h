// A parent window with controls of the text control classes, input injected as a user gives it, and the
// notifications the parent receives as "id:code" lines.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/controls/text_controls.h"
#include "platform/gdi/gdi.h"
#include "tests/support/message_log.h"

class ControlsTest : public ::testing::Test {
 protected:
  ControlsTest() {
    RegisterEditClass();
    RegisterListBoxClass();
    RegisterComboBoxClass();
    RegisterScrollBarClass();
    parent_ = log_.Create("P", WS_POPUP | WS_VISIBLE, {100, 100, 500, 400});
    log_.On(parent_, WM_COMMAND, [this](HWND, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
      notes_.push_back(std::to_string(LOWORD(wParam)) + ":" + CodeName(HIWORD(wParam)));
      return 0;
    });
  }

  HWND Create(const char* class_name, DWORD style, RECT rect, int id, const char* text = "") {
    HWND control = CreateWindowEx(0, class_name, text, WS_CHILD | WS_VISIBLE | style, rect.left, rect.top,
                                  rect.right - rect.left, rect.bottom - rect.top, parent_,
                                  reinterpret_cast<HMENU>(static_cast<std::intptr_t>(id)), nullptr, nullptr);
    SendMessage(control, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    return control;
  }

  std::vector<std::string> Notes() { return std::exchange(notes_, {}); }

  // A left click at a client point of `window`.
  void Click(HWND window, POINT point, bool twice = false) {
    ClientToScreen(window, &point);
    InjectMouseMove(point);
    for (int press = 0; press < (twice ? 2 : 1); ++press) {
      InjectMouseButton(MouseButton::kLeft, true);
      InjectMouseButton(MouseButton::kLeft, false);
    }
    PumpPending();
  }

  void Key(UINT key, unsigned char character = 0, UINT modifier = 0) {
    if (modifier) InjectKey(modifier, true);
    InjectKey(key, true, character);
    InjectKey(key, false);
    if (modifier) InjectKey(modifier, false);
    PumpPending();
  }

  void Type(std::string_view text) {
    for (char c : text) {
      const UINT key = c == '\r' ? VK_RETURN : VK_OEM;
      InjectKey(key, true, static_cast<unsigned char>(c));
      InjectKey(key, false);
    }
    PumpPending();
  }

  static std::string Text(HWND window) { return GetWindowTextString(window); }

  static std::string CodeName(UINT code) {
    switch (code) {
      case EN_SETFOCUS: return "EN_SETFOCUS";
      case EN_KILLFOCUS: return "EN_KILLFOCUS";
      case EN_CHANGE: return "EN_CHANGE";
      default: return std::to_string(code);
    }
  }

  std::vector<std::string> notes_;  // before the log: windows still notify while the log resets
  MessageLog log_;
  HWND parent_ = nullptr;
};
