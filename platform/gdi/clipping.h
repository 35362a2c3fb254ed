// Clipping of a device context, in logical coordinates.
#pragma once

#include "platform/gdi/region.h"
#include "platform/types.h"

// Limits drawing to `region` (logical coordinates) within the DC's own area; null removes the limit.
// Returns NULLREGION, SIMPLEREGION, COMPLEXREGION or ERROR.
int SelectClipRgn(HDC dc, const Region* region);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
// The bounds of the area drawing can reach, in logical coordinates.
int GetClipBox(HDC dc, RECT* rect);
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rect);
