// Message boxes: a text, a caption, an icon and a row of buttons, run modally over their owner window.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

// Buttons.
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_TYPEMASK = 0x000F;
// Icons.
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_ICONMASK = 0x00F0;
// Which button Enter presses first.
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_DEFMASK = 0x0F00;
// Modality: the owner's top-level window is disabled in both; a system-modal box also stays on top.
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;

// Shows the box and returns the button pressed (IDOK, IDCANCEL, IDYES, IDNO, IDABORT, IDRETRY, IDIGNORE), 0
// when it could not be shown. `owner` may be null. "\n" breaks lines; long lines wrap. Enter presses the
// focused button; Escape and the close box answer IDCANCEL when there is a Cancel button, IDOK on a box
// with only OK, and do nothing otherwise.
int MessageBox(HWND owner, const char* text, const char* caption, UINT flags);

// The boxes open now, the most recent first.
struct MessageBoxInfo {
  HWND window = nullptr;
  std::string text;
  std::string caption;
  UINT icon = 0;  // MB_ICON* or 0
  std::vector<std::string> buttons;
  std::vector<int> results;  // per button
};
std::vector<MessageBoxInfo> OpenMessageBoxes();
// Presses the box's button with that result; false when the box has none.
bool PressMessageBoxButton(HWND box, int result);
