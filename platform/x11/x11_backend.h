// The backend for an X display: every top-level window is an X window showing its surface; X events become
// injected input. The window system stays the authority on activation and focus: the window manager is asked
// to follow, never waited for.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/core/backend.h"
#include "platform/x11/surface_presenter.h"
#include "platform/x11/window_role.h"
#include "platform/x11/x11_clipboard.h"
#include "platform/x11/x11_connection.h"
#include "platform/x11/x11_cursors.h"

class X11Backend : public Backend {
 public:
  explicit X11Backend(std::unique_ptr<X11Connection> connection,
                      X11Presentation presentation = X11Presentation::kSharedWhenLocal);
  ~X11Backend() override;
  X11Backend(const X11Backend&) = delete;
  X11Backend& operator=(const X11Backend&) = delete;

  void TopLevelCreated(HWND window) override;
  void TopLevelDestroyed(HWND window) override;
  void TopLevelShown(HWND window, bool visible) override;
  void TopLevelMoved(HWND window, const RECT& screen_rect) override;
  void TopLevelTitle(HWND window, std::string_view title) override;
  void TopLevelActivated(HWND window) override;
  void Present(HWND window, cairo_surface_t* surface, const Region& dirty) override;
  void SetCursorShape(CursorShape shape) override;
  void WarpPointer(POINT screen_point) override;
  void SetClipboardText(std::string_view text) override;
  std::optional<std::string> ClipboardText() override;
  void WaitForEvents() override;

  // Handles the events that have arrived, without waiting.
  void DispatchPendingEvents();
  X11Connection& connection() { return *connection_; }
  // Frames reach the server through shared memory.
  bool PresentsThroughSharedMemory() const { return presenter_.shared(); }
  // The X window of a top-level window; 0 for none.
  XWindow XWindowOf(HWND window) const;

 private:
  struct TopLevel {
    XWindow xwindow = 0;
    WindowRole role;
    RECT rect;              // where the server has it, as far as we know
    bool viewable = false;  // mapped on the screen
  };

  TopLevel* Find(HWND window);
  HWND HandleOf(XWindow xwindow) const;
  void HandleEvent(XEvent& event);
  void OnExpose(HWND window, const XExposeEvent& event);
  void FillBeyondSurface(HWND window, XWindow xwindow, const std::vector<RECT>& pieces);
  void OnConfigure(HWND window, TopLevel& top);
  void OnFocusIn(HWND window, const XFocusChangeEvent& event);
  void OnClientMessage(HWND window, const XClientMessageEvent& event);
  void OnMapped(HWND window, bool viewable);
  void RequestFocus(HWND window);
  void Restack();
  void UpdatePointerGrab();
  void NoteTime(const XEvent& event);
  const std::vector<unsigned long>& Icon();

  std::unique_ptr<X11Connection> connection_;
  XWindow helper_window_ = 0;  // never mapped: owns the clipboard, gives the drawing context its depth
  GC gc_ = nullptr;
  SurfacePresenter presenter_;
  X11Cursors cursors_;
  X11Clipboard clipboard_;
  std::unordered_map<HWND, TopLevel> windows_;
  std::unordered_map<XWindow, HWND> handles_;
  std::vector<HWND> grabbing_;  // shown popups that hold the pointer, last shown last
  std::vector<unsigned long> icon_;
  bool icon_loaded_ = false;
  CursorShape cursor_shape_ = CursorShape::kArrow;
  HWND pending_focus_ = nullptr;  // activated before its X window was mapped
  unsigned long focus_request_serial_ = 0;
  Time last_time_ = CurrentTime;
  bool window_manager_ = false;
};
