// The X cursors of the standard cursor shapes, made on first use.
#pragma once

#include <array>

#include "platform/core/backend.h"
#include "platform/x11/x11_connection.h"

class X11Cursors {
 public:
  explicit X11Cursors(Display* display) : display_(display) {}
  ~X11Cursors();
  X11Cursors(const X11Cursors&) = delete;
  X11Cursors& operator=(const X11Cursors&) = delete;

  Cursor For(CursorShape shape);

 private:
  Display* display_;
  std::array<Cursor, 4> cursors_{};
};
