/*
 * Chooses base units for a dialog font and converts dialog units to pixels. Fonts in a small fixed
 * table get fixed units; any other font is measured by selecting it into a memory DC and reading
 * its average character width and height. All conversions go through RoundedDivide.
 */
#include "platform/dialogs/dialog_units.h"

#include <algorithm>
#include <cctype>

#include "platform/gdi/gdi.h"

namespace {

struct FixedUnits {
  std::string_view face;
  int point_size;
  DialogBaseUnits units;
};

constexpr FixedUnits kFixedUnits[] = {
    {"helv", 8, {7, 13}},
    {"fixedsys", 9, {8, 15}},
};

bool SameFace(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// Rounds numerator / denominator to the nearest integer, halves away from zero.
int RoundedDivide(long long numerator, long long denominator) {
  long long half = denominator / 2;
  // Exact halves round away from zero: 7/2 gives 4 and -7/2 gives -4.
  return static_cast<int>(numerator >= 0 ? (numerator + half) / denominator : -((-numerator + half) / denominator));
}

DialogBaseUnits MeasuredUnits(HFONT font) {
  DialogBaseUnits units;
  HDC dc = CreateCompatibleDC(nullptr);
  if (!dc) return units;
  HGDIOBJ old = SelectObject(dc, font);
  TEXTMETRIC metrics;
  // Metrics below 1 are raised to 1; on any failure the default 7 x 13 is kept.
  if (old && GetTextMetrics(dc, &metrics)) units = {std::max<int>(1, metrics.tmAveCharWidth), std::max<int>(1, metrics.tmHeight)};
  if (old) SelectObject(dc, old);
  DeleteDC(dc);
  return units;
}

}  // namespace

DialogBaseUnits BaseUnitsForFont(std::string_view face, int point_size, HFONT font) {
  for (const FixedUnits& fixed : kFixedUnits) {
    if (fixed.point_size == point_size && SameFace(fixed.face, face)) return fixed.units;
  }
  return font ? MeasuredUnits(font) : DialogBaseUnits{};
}

// Example: 8 points gives 768/72 = 10.67, rounded to 11, so -11.
int FontHeightForPoints(int point_size) { return -RoundedDivide(static_cast<long long>(point_size) * 96, 72); }

int DialogUnitsToPixelsX(int units, const DialogBaseUnits& base) { return RoundedDivide(static_cast<long long>(units) * base.x, 4); }

int DialogUnitsToPixelsY(int units, const DialogBaseUnits& base) { return RoundedDivide(static_cast<long long>(units) * base.y, 8); }

RECT DialogRectToPixels(int x, int y, int cx, int cy, const DialogBaseUnits& base) {
  int left = DialogUnitsToPixelsX(x, base);
  int top = DialogUnitsToPixelsY(y, base);
  return {left, top, left + DialogUnitsToPixelsX(cx, base), top + DialogUnitsToPixelsY(cy, base)};
}
