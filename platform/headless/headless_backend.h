// The backend with no display: windows exist only as their surfaces; input comes from the test driver or the
// script runner. Keeps what a display would show (cursor, clipboard) for tests to read.
#pragma once

#include <filesystem>
#include <string>

#include "platform/core/backend.h"

class HeadlessBackend : public Backend {
 public:
  void TopLevelCreated(HWND) override {}
  void TopLevelDestroyed(HWND) override {}
  void TopLevelShown(HWND, bool) override {}
  void TopLevelMoved(HWND, const RECT&) override {}
  void TopLevelTitle(HWND, std::string_view) override {}
  void TopLevelActivated(HWND) override {}
  void Present(HWND, cairo_surface_t*, const Region&) override {}
  void SetCursorShape(CursorShape shape) override { cursor_shape_ = shape; }
  void WarpPointer(POINT) override {}
  void SetClipboardText(std::string_view text) override { clipboard_ = std::string(text); }
  std::optional<std::string> ClipboardText() override { return clipboard_; }
  void WaitForEvents() override;

  CursorShape cursor_shape() const { return cursor_shape_; }

 private:
  CursorShape cursor_shape_ = CursorShape::kArrow;
  std::optional<std::string> clipboard_;
};

// The pixels of a window (client and frame, as its top-level surface holds them) as a PNG file. False with
// `error` set when the window does not exist or the file cannot be written.
bool SaveWindowPng(HWND window, const std::filesystem::path& path, std::string* error);
