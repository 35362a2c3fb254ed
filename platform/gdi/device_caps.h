// What a device context reports through GetDeviceCaps.
#pragma once

#include "platform/gdi/gdi_constants.h"
#include "platform/types.h"

struct DeviceCaps {
  int technology = DT_RASDISPLAY;
  int horzRes = 0;
  int vertRes = 0;
  int horzSizeMm = 0;
  int vertSizeMm = 0;
  int logPixelsX = 96;
  int logPixelsY = 96;
  int bitsPixel = 24;
  int planes = 1;
  int numColors = -1;
  int rasterCaps = RC_BITBLT | RC_BITMAP64 | RC_STRETCHBLT;
  int physicalWidth = 0;
  int physicalHeight = 0;
  int physicalOffsetX = 0;
  int physicalOffsetY = 0;
};

// The screen: a colour raster display at 96 dots per inch. Its colour table has more than two entries,
// which is how drawing code tells a colour device from a monochrome one.
DeviceCaps ScreenCaps(int width, int height);

int GetDeviceCaps(HDC dc, int index);
