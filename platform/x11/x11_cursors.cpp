/*
 * Caches one X font cursor per CursorShape, made on first request and freed with the cache; the
 * arrow uses the left pointer glyph.
 */
#include "platform/x11/x11_cursors.h"

namespace {

unsigned FontCursorOf(CursorShape shape) {
  switch (shape) {
    case CursorShape::kWait: return XC_watch;
    case CursorShape::kCross: return XC_crosshair;
    case CursorShape::kIBeam: return XC_xterm;
    case CursorShape::kArrow: break;
  }
  return XC_left_ptr;
}

}  // namespace

X11Cursors::~X11Cursors() {
  for (Cursor cursor : cursors_) {
    if (cursor) XFreeCursor(display_, cursor);
  }
}

Cursor X11Cursors::For(CursorShape shape) {
  // One slot per shape, indexed by the enum value; 0 marks a cursor not yet made.
  Cursor& cursor = cursors_[static_cast<std::size_t>(shape)];
  if (!cursor) cursor = XCreateFontCursor(display_, FontCursorOf(shape));
  return cursor;
}
