// Placing the glyphs of one line of Windows-1252 text.
#pragma once

#include <cairo.h>

#include <string_view>
#include <vector>

#include "platform/gdi/font_face.h"

struct LineLayout {
  std::vector<cairo_glyph_t> glyphs;  // x from the line's start, y 0 on the baseline
  int width = 0;
};

// Tab stops every 8 average character widths of the font (for a fixed face, 8 cells).
int DefaultTabWidth(const FontFace& face);

// `tabStops` empty: tabs are not expanded (they take no room). Otherwise a tab advances to the next stop,
// the stops listed first and then every `tabStops.back()` pixels; `startX` is the line's offset from where
// stops are counted.
LineLayout LayoutLine(const FontFace& face, std::string_view text, const std::vector<int>& tabStops = {},
                      int startX = 0);
