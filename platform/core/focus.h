// Activation (one active top-level window, possibly none) and the keyboard focus inside it. Every change is
// notified synchronously: WM_NCACTIVATE(FALSE) and WM_ACTIVATE(WA_INACTIVE) to the old window, WM_NCACTIVATE(TRUE)
// and WM_ACTIVATE to the new one, then WM_KILLFOCUS to the old focus and WM_SETFOCUS to the new.
#pragma once

#include "platform/core/window_class.h"

// Activates the window's top-level window first when needed. Fails (null) on a disabled or minimised window or
// one with such an ancestor; works on hidden windows. Returns the previous focus.
HWND SetFocus(HWND window);
HWND GetFocus();
// Returns the previously active window.
HWND SetActiveWindow(HWND window);
HWND GetActiveWindow();
HWND GetForegroundWindow();
BOOL SetForegroundWindow(HWND window);

// Internal to the core: activation with the WM_ACTIVATE code to send (WA_ACTIVE or WA_CLICKACTIVE).
void ActivateWindow(HWND top_level, UINT how);
// The window leaves (hidden or being destroyed): activation passes to its owner when enabled and visible,
// else to the most recently active visible enabled window.
void ActivateOtherThan(HWND leaving);
void ForgetWindowForFocus(HWND window);
