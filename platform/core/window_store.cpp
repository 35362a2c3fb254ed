/*
 * Keeps every window record in a handle-keyed map owned by one process-wide store, classes in a
 * map keyed by lower-cased name, and a separate list of top-level handles. The free functions
 * follow parent links through the store to turn a child's parent-relative rectangles into screen
 * and surface positions, recursing until a window counts as top-level. Remove takes the handle out
 * of both the map and the top-level list.
 */
#include "platform/core/window_store.h"

#include <algorithm>

#include "platform/core/styles.h"


// A function-local static, built on the first call and shared by every caller afterwards.
WindowStore& WindowStore::Get() {
  static WindowStore store;
  return store;
}

Window* WindowStore::Find(HWND handle) {
  if (!handle) return nullptr;
  auto it = windows_.find(handle);
  return it == windows_.end() ? nullptr : it->second.get();
}

Window& WindowStore::Add(std::unique_ptr<Window> window) {
  HWND handle = window->handle;
  // operator[] assignment replaces and destroys any record already stored under the same handle;
  // the top-level list is not touched here.
  return *(windows_[handle] = std::move(window));
}

void WindowStore::Remove(HWND handle) {
  // The handle is not removed from any parent's children list here.
  std::erase(top_levels_, handle);
  windows_.erase(handle);
}

std::shared_ptr<WindowClassRecord> WindowStore::FindClass(const std::string& name) {
  // Only entries stored under an ASCII lower-cased key can be found, so class names match
  // regardless of case.
  auto it = classes_.find(LowerAscii(name));
  return it == classes_.end() ? nullptr : it->second;
}

void WindowStore::Clear() {
  windows_.clear();
  classes_.clear();
  top_levels_.clear();
}

// A WS_CHILD window with a null parent also counts as top-level.
bool IsTopLevel(const Window& window) { return !(window.style & WS_CHILD) || !window.parent; }

Window* TopLevelOf(Window* window) {
  while (window && !IsTopLevel(*window)) window = FindWindowRecord(window->parent);
  return window;
}

POINT ClientOriginOnScreen(const Window& window) {
  // Example: rect.left 10 and client.left 3 give x 13 in the parent's client coordinates; a parent
  // whose client origin is at screen x 100 makes it 113.
  POINT origin{window.rect.left + window.client.left, window.rect.top + window.client.top};
  if (!IsTopLevel(window)) {
    // With no parent record the origin stays parent-relative.
    if (const Window* parent = FindWindowRecord(window.parent)) {
      POINT parent_origin = ClientOriginOnScreen(*parent);
      origin.x += parent_origin.x;
      origin.y += parent_origin.y;
    }
  }
  return origin;
}

RECT ScreenRect(const Window& window) { return WindowRectAround(window, ClientOriginOnScreen(window)); }

RECT WindowRectAround(const Window& window, POINT client_origin) {
  // Inverse of the offset above: client origin x 113 with client.left 3 gives left 110, and the
  // window's width and height are kept.
  int left = client_origin.x - window.client.left;
  int top = client_origin.y - window.client.top;
  return {left, top, left + window.rect.right - window.rect.left, top + window.rect.bottom - window.rect.top};
}

POINT ClientOriginInSurface(const Window& window) {
  const Window* top = &window;
  while (top && !IsTopLevel(*top)) top = FindWindowRecord(top->parent);
  POINT origin = ClientOriginOnScreen(window);
  // The top-level rect is on screen, so subtracting it gives the position in its whole-window
  // surface: top-level at (100,50) and client origin at (113,70) give (13,20).
  if (top) {
    origin.x -= top->rect.left;
    origin.y -= top->rect.top;
  }
  return origin;
}

RECT ClientRectLocal(const Window& window) {
  return {0, 0, window.client.right - window.client.left, window.client.bottom - window.client.top};
}

bool IsVisibleOnScreen(const Window& window) {
  // A missing parent record ends the walk, and the window then counts as visible.
  for (const Window* w = &window; w; w = IsTopLevel(*w) ? nullptr : FindWindowRecord(w->parent)) {
    if (!(w->style & WS_VISIBLE)) return false;
  }
  return true;
}

std::string LowerAscii(std::string text) {
  for (char& c : text) {
    // Bytes outside A to Z, including Windows-1252 letters above 0x7F, stay as they are.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}
