// Input as a display or the test driver delivers it. Each call queues a raw event; the message loops turn it
// into messages when they reach it: hit-testing, WM_SETCURSOR, activation on a click, double clicks, the
// keyboard focus. UI thread only (other threads go through PostUiTask).
#pragma once

#include <optional>

#include "platform/types.h"
#include "platform/core/handles.h"

enum class MouseButton { kLeft, kRight };

void InjectMouseMove(POINT screen_point);
// `time` is the display's own time of the press (it times double clicks); none means now.
void InjectMouseButton(MouseButton button, bool down, std::optional<DWORD> time = std::nullopt);
// `character` is the Windows-1252 byte the key types (0 for none): TranslateMessage makes WM_CHAR of it.
void InjectKey(UINT virtual_key, bool down, unsigned char character = 0);
// A request to close a top-level window (its close box): WM_SYSCOMMAND(SC_CLOSE) unless it is disabled.
void InjectCloseRequest(HWND window);

// Queues one synthetic move at the pointer's position (windows appeared or moved under it).
void QueueSyntheticMove();

// How many presses (a mouse button or a key going down) the loops have delivered so far: a change of it is
// something the user did. Any thread may read it.
unsigned long UserPressCount();
// Counts a press that comes as a command, not as input (the test driver's menu pick).
void CountUserPress();

// Internal to the core: the message loop hands raw events here.
struct RawInput {
  enum class Kind { kMove, kButton, kKey, kSyntheticMove } kind = Kind::kMove;
  POINT point;
  MouseButton button = MouseButton::kLeft;
  bool down = false;
  UINT key = 0;
  unsigned char character = 0;
  bool alt = false;  // Alt was held
  DWORD time = 0;
};
struct MSG;
// Turns a raw event into the message to deliver; false when it delivers nothing.
bool TranslateRawInput(const RawInput& raw, MSG* msg);
// Key states as of the message being handled.
void NoteKeyStateForMessage(const MSG& msg);
void ResetInputState();
