// What the window system asks of a display: the headless backend implements it for tests and the script
// runner, the X11 backend for the screen. Called on the UI thread unless said otherwise.
#pragma once

#include <cairo.h>

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/window_class.h"
#include "platform/gdi/region.h"

enum class CursorShape { kArrow, kWait, kCross, kIBeam };

class Backend {
 public:
  virtual ~Backend() = default;

  // A top-level window's life: created hidden, shown or hidden, moved or resized (screen rectangle of the
  // whole window), retitled (Windows-1252), destroyed.
  virtual void TopLevelCreated(HWND window) = 0;
  virtual void TopLevelDestroyed(HWND window) = 0;
  virtual void TopLevelShown(HWND window, bool visible) = 0;
  virtual void TopLevelMoved(HWND window, const RECT& screen_rect) = 0;
  virtual void TopLevelTitle(HWND window, std::string_view title) = 0;
  // Became the active window: the display should give it the input focus (never waited for).
  virtual void TopLevelActivated(HWND window) = 0;
  // Pixels of `surface` (the whole window) inside `dirty` changed.
  virtual void Present(HWND window, cairo_surface_t* surface, const Region& dirty) = 0;

  // Shown at once.
  virtual void SetCursorShape(CursorShape shape) = 0;
  // Moves the real pointer, when there is one.
  virtual void WarpPointer(POINT screen_point) = 0;

  virtual void SetClipboardText(std::string_view text) = 0;
  virtual std::optional<std::string> ClipboardText() = 0;

  // Blocks until display input or a UI task (ui_tasks.h) arrives; display input becomes injected input.
  virtual void WaitForEvents() = 0;
};

// The backend in use; the headless one until another is set. Set before any window exists.
Backend& CurrentBackend();
void SetBackend(Backend* backend);

// Size of the virtual screen.
constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
