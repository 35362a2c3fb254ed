// Draws a laid-out text run with cairo: background cell, glyphs, underline and strike-out.
#pragma once

#include <cairo.h>

#include "platform/gdi/painter.h"

void DrawTextRun(cairo_t* cr, const TextRun& run);
// Limits drawing on `cr` to the region.
void ClipToRegion(cairo_t* cr, const Region& clip);
