// The window system's own records of windows and classes. Internal to the core: everything outside talks
// through handles.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/window_class.h"
#include "platform/gdi/region.h"
#include "platform/gdi/surface.h"

struct WindowClassRecord {
  std::string name;
  WNDCLASS info;
  std::string menu_name;
  std::vector<LONG_PTR> extra;
};

struct Window {
  HWND handle = nullptr;
  std::shared_ptr<WindowClassRecord> window_class;
  WNDPROC proc = nullptr;
  DWORD style = 0;
  DWORD ex_style = 0;
  std::string text;
  UINT_PTR id = 0;
  HWND parent = nullptr;  // children only
  HWND owner = nullptr;   // top-level windows only
  std::vector<HWND> children;  // z-order, topmost (first created) first
  RECT rect;         // window rectangle: in the parent's client coordinates, on screen for top-level windows
  RECT client;       // client rectangle relative to the window rectangle's top-left
  LONG_PTR user_data = 0;
  std::vector<LONG_PTR> extra;
  HMENU menu = nullptr;
  Region update;           // client coordinates
  bool erase_pending = false;
  bool frame_pending = false;
  bool in_paint = false;    // its WM_PAINT is being handled
  bool validated = false;   // BeginPaint or ValidateRect ran during the current WM_PAINT
  bool destroying = false;
  SurfacePtr surface;       // top-level windows: the retained pixels of the whole window
  Region dirty;             // top-level windows: surface pixels changed since the last present
};

class WindowStore {
 public:
  static WindowStore& Get();

  Window* Find(HWND handle);
  Window& Add(std::unique_ptr<Window> window);
  void Remove(HWND handle);
  HWND NewHandle() { return reinterpret_cast<HWND>(static_cast<std::uintptr_t>(++last_handle_)); }

  std::shared_ptr<WindowClassRecord> FindClass(const std::string& name);
  std::unordered_map<std::string, std::shared_ptr<WindowClassRecord>>& classes() { return classes_; }

  // Top-level windows, topmost first.
  std::vector<HWND>& top_levels() { return top_levels_; }
  std::size_t size() const { return windows_.size(); }

  // Drops every window and class (between tests); handles keep counting up.
  void Clear();

 private:
  std::unordered_map<HWND, std::unique_ptr<Window>> windows_;
  std::unordered_map<std::string, std::shared_ptr<WindowClassRecord>> classes_;
  std::vector<HWND> top_levels_;
  std::uintptr_t last_handle_ = 0x10000;
};

inline Window* FindWindowRecord(HWND handle) { return WindowStore::Get().Find(handle); }

bool IsTopLevel(const Window& window);
Window* TopLevelOf(Window* window);
// The window rectangle on screen, and the client area's origin on screen.
RECT ScreenRect(const Window& window);
POINT ClientOriginOnScreen(const Window& window);
// Client origin relative to the top-level window's surface.
POINT ClientOriginInSurface(const Window& window);
// The window rectangle whose client area has its origin at `client_origin`.
RECT WindowRectAround(const Window& window, POINT client_origin);
RECT ClientRectLocal(const Window& window);  // 0,0 .. width,height
bool IsVisibleOnScreen(const Window& window);  // it and all its ancestors visible
std::string LowerAscii(std::string text);

// Asks the window (WM_NCCALCSIZE) where its client area lies within its window rectangle.
void RecalculateClientArea(HWND window);
// Brings a top-level window to the top, with the windows it owns above it.
void RaiseTopLevel(HWND window);
// Whether `window` is `ancestor` or one of its descendants.
bool IsSelfOrDescendant(HWND ancestor, HWND window);
