// Following the menu bar of a frame: its titles, the popup menus opened from them (submenus cascading), the
// mouse and the keys (arrows, Enter, Escape, mnemonics, Alt or F10 to leave), in its own message loop with
// the mouse captured. A chosen command is posted to the frame as WM_COMMAND(id, 0, 0) once the loop has
// ended. Nothing happens while the frame is disabled.
#pragma once

#include "platform/types.h"

// A press on the bar at a screen point: opens the title under it.
void TrackMenuBarClick(HWND frame, POINT screen_point);
// Alt or F10 (mnemonic 0): the first title lights up, no popup; a letter opens the title it names.
void TrackMenuBarKey(HWND frame, unsigned char mnemonic);
// The title lit on `frame`'s bar while it is tracked; -1 otherwise.
int HighlightedMenuTitle(HWND frame);
