// A window surface is white until something is drawn on it. The white is laid down only where it can be seen:
// where a drawing reads or blends with the pixels, or where the surface is shown or read. An opaque fill
// takes its area off the white still owed, so a surface that the first paint covers is never filled.
#pragma once

#include <cairo.h>

#include "platform/gdi/region.h"

// The whole surface is owed white.
void OweWhite(cairo_surface_t* surface);
bool OwesWhite(cairo_surface_t* surface);
// Makes the owed pixels inside `area` (surface pixels) white.
void PayWhite(cairo_surface_t* surface, const Region& area);
void PayWhite(cairo_surface_t* surface, const Region& clip, const RECT& rect);
void PayAllWhite(cairo_surface_t* surface);
// `area` is about to be overwritten without being read: no white is owed there any more.
void CoverWhite(cairo_surface_t* surface, const Region& area);
void CoverWhite(cairo_surface_t* surface, const Region& clip, const RECT& rect);
// The owed white of a surface, empty when none (or no surface).
Region OwedWhite(cairo_surface_t* surface);
