#include "platform/core/cursor.h"

#include <array>

#include "platform/core/message.h"
#include "platform/core/messages.h"
#include "platform/core/pointer_state.h"
#include "platform/core/window.h"

struct HCURSOR__ {
  CursorShape shape;
};

namespace {

std::array<HCURSOR__, 4>& StandardCursors() {
  static std::array<HCURSOR__, 4> cursors{
      {{CursorShape::kArrow}, {CursorShape::kIBeam}, {CursorShape::kWait}, {CursorShape::kCross}}};
  return cursors;
}

HCURSOR g_cursor = nullptr;
HWND g_capture = nullptr;

}  // namespace

PointerState& ThePointer() {
  static PointerState pointer;
  return pointer;
}

HCURSOR LoadCursor(HINSTANCE, const char* name) {
  if (!IS_INTRESOURCE(name)) return nullptr;
  auto index = reinterpret_cast<std::uintptr_t>(name) - reinterpret_cast<std::uintptr_t>(IDC_ARROW);
  if (index >= StandardCursors().size()) return nullptr;
  return &StandardCursors()[index];
}

HCURSOR SetCursor(HCURSOR cursor) {
  HCURSOR previous = g_cursor;
  g_cursor = cursor;
  if (cursor) CurrentBackend().SetCursorShape(cursor->shape);
  return previous;
}

HCURSOR GetCursor() { return g_cursor; }

CursorShape ShapeOfCursor(HCURSOR cursor) { return cursor ? cursor->shape : CursorShape::kArrow; }

BOOL SetCursorPos(int x, int y) {
  ThePointer().position = {x, y};
  CurrentBackend().WarpPointer({x, y});
  QueueSyntheticMove();
  return TRUE;
}

BOOL GetCursorPos(POINT* point) {
  if (!point) return FALSE;
  *point = ThePointer().position;
  return TRUE;
}

HWND SetCapture(HWND window) {
  HWND previous = g_capture;
  g_capture = IsWindow(window) ? window : nullptr;
  if (previous && previous != g_capture) {
    SendMessage(previous, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(g_capture));
  }
  return previous;
}

BOOL ReleaseCapture() {
  HWND previous = g_capture;
  g_capture = nullptr;
  if (previous) SendMessage(previous, WM_CAPTURECHANGED, 0, 0);
  return TRUE;
}

HWND GetCapture() {
  if (g_capture && !IsWindow(g_capture)) g_capture = nullptr;
  return g_capture;
}

short GetAsyncKeyState(int key) {
  if (key < 0 || key >= 256) return 0;
  return ThePointer().async_keys[static_cast<std::size_t>(key)] ? static_cast<short>(0x8000) : 0;
}

short GetKeyState(int key) {
  if (key < 0 || key >= 256) return 0;
  return ThePointer().message_keys[static_cast<std::size_t>(key)] ? static_cast<short>(0x8000) : 0;
}

UINT GetDoubleClickTime() { return 500; }

void ResetPointerState() {
  ThePointer() = PointerState{};
  g_capture = nullptr;
  g_cursor = nullptr;
}
