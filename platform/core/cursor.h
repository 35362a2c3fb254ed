// The pointer: position, cursor shape, mouse capture, button and key states.
#pragma once

#include "platform/core/backend.h"
#include "platform/core/handles.h"

// Standard cursors by number, as LoadCursor(nullptr, IDC_...) takes them.
inline const char* const IDC_ARROW = MAKEINTRESOURCE(32512);
inline const char* const IDC_IBEAM = MAKEINTRESOURCE(32513);
inline const char* const IDC_WAIT = MAKEINTRESOURCE(32514);
inline const char* const IDC_CROSS = MAKEINTRESOURCE(32515);

// Null for a cursor that does not exist.
HCURSOR LoadCursor(HINSTANCE instance, const char* name);
// Shows the cursor at once; returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
CursorShape ShapeOfCursor(HCURSOR cursor);

// Moves the pointer (warping a real one) and makes a synthetic move there, even to where it already is.
BOOL SetCursorPos(int x, int y);
BOOL GetCursorPos(POINT* point);

// While captured, every mouse message goes to the capture window, with no WM_SETCURSOR.
HWND SetCapture(HWND window);
BOOL ReleaseCapture();
HWND GetCapture();

// High bit set while the key or button is down: GetAsyncKeyState now, GetKeyState as of the message being
// handled.
short GetAsyncKeyState(int virtual_key);
short GetKeyState(int virtual_key);

UINT GetDoubleClickTime();
