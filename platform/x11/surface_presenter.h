// Sends rectangles of a window's surface to its X window.
#pragma once

#include <cairo.h>

#include <span>

#include "platform/types.h"
#include "platform/x11/x11_connection.h"

// Rectangles are in surface pixels; parts outside the surface are left out.
void PutSurfaceRects(const X11Connection& connection, XWindow window, GC gc, cairo_surface_t* surface,
                     std::span<const RECT> rects);
