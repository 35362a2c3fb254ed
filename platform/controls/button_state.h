// What a button keeps in its window's extra slots: its state bits and its font.
#pragma once

#include "platform/controls/button.h"

constexpr int kButtonStateSlot = 0;
constexpr int kButtonFontSlot = static_cast<int>(sizeof(LONG_PTR));

// BST_ bits as BM_GETSTATE reports them, and the button's private bits.
constexpr UINT kButtonCheckMask = BST_CHECKED | BST_INDETERMINATE;
constexpr UINT kButtonTracking = 0x0100;  // the left button went down on it and it holds the capture
constexpr UINT kButtonSpaceDown = 0x0200;  // pushed by the space bar

inline UINT ButtonState(HWND button) { return static_cast<UINT>(GetWindowLongPtr(button, kButtonStateSlot)); }
inline void SetButtonState(HWND button, UINT state) { SetWindowLongPtr(button, kButtonStateSlot, state); }
inline DWORD ButtonKind(HWND button) { return static_cast<DWORD>(GetWindowLong(button, GWL_STYLE)) & BS_TYPEMASK; }
inline HFONT ButtonFont(HWND button) { return reinterpret_cast<HFONT>(GetWindowLongPtr(button, kButtonFontSlot)); }

inline bool IsPushKind(DWORD kind) { return kind == BS_PUSHBUTTON || kind == BS_DEFPUSHBUTTON; }
inline bool IsRadioKind(DWORD kind) { return kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON; }
inline bool IsCheckKind(DWORD kind) {
  return kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE;
}
