// Sends rectangles of a window's surface to its X window: through memory shared with the server (MIT-SHM)
// when the display is on this machine and offers it, else through the connection (XPutImage).
#pragma once

#include <cairo.h>

#include <memory>
#include <span>

#include "platform/types.h"
#include "platform/x11/shared_segment.h"
#include "platform/x11/x11_presentation.h"
#include "platform/x11/x11_connection.h"

class SurfacePresenter {
 public:
  SurfacePresenter(const X11Connection& connection, X11Presentation presentation);

  // Rectangles are in surface pixels; parts outside the surface are left out.
  void Put(XWindow window, GC gc, cairo_surface_t* surface, std::span<const RECT> rects);
  // True (and the event used) for the server's word that a shared put is done with the memory.
  bool HandleEvent(const XEvent& event);
  bool shared() const { return shared_; }

 private:
  // The shared memory, at least `bytes` large, once the server has finished reading what it holds; null
  // when sharing has failed (from then on the connection carries every put).
  SharedSegment* FreeSegment(std::size_t bytes);
  void AwaitCompletion();

  const X11Connection& connection_;
  bool shared_;
  int completion_type_ = 0;
  std::unique_ptr<SharedSegment> segment_;
  bool put_pending_ = false;  // the server may still be reading the segment
};
