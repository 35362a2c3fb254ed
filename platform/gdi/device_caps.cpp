#include "platform/gdi/device_caps.h"

#include "platform/gdi/device_context.h"

namespace {

constexpr double kMillimetresPerInch = 25.4;

}  // namespace

DeviceCaps ScreenCaps(int width, int height) {
  DeviceCaps caps;
  caps.technology = DT_RASDISPLAY;
  caps.horzRes = width;
  caps.vertRes = height;
  caps.horzSizeMm = static_cast<int>(width * kMillimetresPerInch / caps.logPixelsX);
  caps.vertSizeMm = static_cast<int>(height * kMillimetresPerInch / caps.logPixelsY);
  caps.numColors = 256;
  return caps;
}

int GetDeviceCaps(HDC dc, int index) {
  const DeviceContext* live = LookupDC(dc);
  if (!live) return 0;
  const DeviceCaps& caps = live->Caps();
  switch (index) {
    case TECHNOLOGY: return caps.technology;
    case HORZSIZE: return caps.horzSizeMm;
    case VERTSIZE: return caps.vertSizeMm;
    case HORZRES: return caps.horzRes;
    case VERTRES: return caps.vertRes;
    case BITSPIXEL: return caps.bitsPixel;
    case PLANES: return caps.planes;
    case NUMBRUSHES:
    case NUMPENS: return -1;
    case NUMFONTS: return 0;
    case NUMCOLORS: return caps.numColors;
    case RASTERCAPS: return caps.rasterCaps;
    case LOGPIXELSX: return caps.logPixelsX;
    case LOGPIXELSY: return caps.logPixelsY;
    case PHYSICALWIDTH: return caps.physicalWidth;
    case PHYSICALHEIGHT: return caps.physicalHeight;
    case PHYSICALOFFSETX: return caps.physicalOffsetX;
    case PHYSICALOFFSETY: return caps.physicalOffsetY;
    default: return 0;
  }
}
