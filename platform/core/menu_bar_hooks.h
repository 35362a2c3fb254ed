// The menu bar lives in the non-client area of a top-level window with a menu. The menu code plugs in here:
// the core reserves the bar (SM_CYMENU pixels under the window's top), hit-tests it as HTMENU and calls these.
#pragma once

#include "platform/types.h"

struct MenuBarHooks {
  // Loads a menu resource by name (a number as "#2" or MAKEINTRESOURCE); null when it does not exist.
  HMENU (*load_menu)(const char* name) = nullptr;
  // Draws the bar; `bar` is in window coordinates of the DC (whole-window DC).
  void (*paint)(HWND window, HDC window_dc, const RECT& bar) = nullptr;
  // A left press on the bar at a screen point.
  void (*track_click)(HWND window, POINT screen_point) = nullptr;
  // Alt, F10 (mnemonic 0) or Alt+letter (the letter's Windows-1252 byte).
  void (*track_key)(HWND window, unsigned char mnemonic) = nullptr;
};

void SetMenuBarHooks(const MenuBarHooks& hooks);
const MenuBarHooks& GetMenuBarHooks();
// The bar's rectangle in window coordinates; empty when the window has no menu.
RECT MenuBarRect(HWND window);
