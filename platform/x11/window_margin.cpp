/*
 * Finds where an exposed area reaches past the window's surface and the colour to fill it with;
 * the backend paints those pieces after presenting the surface.
 */
#include "platform/x11/window_margin.h"

#include <algorithm>

#include "platform/core/paint.h"
#include "platform/core/window_class.h"
#include "platform/gdi/colors.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/logfont.h"
#include "platform/gdi/objects.h"

std::vector<RECT> BeyondSurface(const RECT& exposed, int width, int height) {
  std::vector<RECT> pieces;
  // The right piece stops at the surface height, so the corner belongs only to the piece below:
  // exposed 0,0,300,200 over a 250x150 surface gives right 250,0,300,150 and below 0,150,300,200.
  const RECT right{std::max(exposed.left, static_cast<LONG>(width)), exposed.top, exposed.right,
                   std::min(exposed.bottom, static_cast<LONG>(height))};
  const RECT below{exposed.left, std::max(exposed.top, static_cast<LONG>(height)), exposed.right, exposed.bottom};
  for (const RECT& piece : {right, below}) {
    if (piece.right > piece.left && piece.bottom > piece.top) pieces.push_back(piece);
  }
  return pieces;
}

COLORREF MarginColour(HWND window) {
  auto brush = ResolveBrush(reinterpret_cast<HBRUSH>(GetClassLongPtr(window, GCLP_HBRBACKGROUND)));
  LOGBRUSH info;
  if (brush && GetObject(brush, sizeof info, &info) == sizeof info && info.lbStyle == BS_SOLID) return info.lbColor;
  return GetSysColor(COLOR_3DFACE);
}
