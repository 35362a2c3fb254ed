#include "platform/gdi/colors.h"

#include <array>

#include "platform/gdi/gdi_object.h"

namespace {

// The classic scheme: grey 3-D faces, white windows, navy highlight.
constexpr std::array<COLORREF, COLOR_INFOBK + 1> kClassicColors = {
    RGB(192, 192, 192),  // scroll bar
    RGB(0, 128, 128),    // desktop
    RGB(0, 0, 128),      // active caption
    RGB(128, 128, 128),  // inactive caption
    RGB(192, 192, 192),  // menu
    RGB(255, 255, 255),  // window
    RGB(0, 0, 0),        // window frame
    RGB(0, 0, 0),        // menu text
    RGB(0, 0, 0),        // window text
    RGB(255, 255, 255),  // caption text
    RGB(192, 192, 192),  // active border
    RGB(192, 192, 192),  // inactive border
    RGB(128, 128, 128),  // application workspace
    RGB(0, 0, 128),      // highlight
    RGB(255, 255, 255),  // highlight text
    RGB(192, 192, 192),  // 3-D face
    RGB(128, 128, 128),  // 3-D shadow
    RGB(128, 128, 128),  // grey text
    RGB(0, 0, 0),        // button text
    RGB(192, 192, 192),  // inactive caption text
    RGB(255, 255, 255),  // 3-D highlight
    RGB(0, 0, 0),        // 3-D dark shadow
    RGB(223, 223, 223),  // 3-D light
    RGB(0, 0, 0),        // tooltip text
    RGB(255, 255, 225),  // tooltip background
};

bool Known(int index) { return index >= 0 && index < static_cast<int>(kClassicColors.size()); }

}  // namespace

DWORD GetSysColor(int index) { return Known(index) ? kClassicColors[index] : 0; }

HBRUSH GetSysColorBrush(int index) {
  static std::array<BrushObject*, kClassicColors.size()> brushes{};
  if (!Known(index)) return nullptr;
  if (!brushes[index]) brushes[index] = new BrushObject(BS_SOLID, kClassicColors[index], true);
  return brushes[index];
}
