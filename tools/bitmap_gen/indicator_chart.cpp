// The indicator chart: a pH scale strip over seven colour bands, 30 pixels per pH unit,
// in the standard 16 colours only.
#include <algorithm>

#include "base/rng.h"
#include "tools/bitmap_gen/pictures.h"

namespace {

constexpr Colour kLightGrey{192, 192, 192};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kYellow{255, 255, 0};
constexpr Colour kLime{0, 255, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kOlive{128, 128, 0};

constexpr int kPixelsPerPh = 30;
constexpr int kStripRows = 10;
constexpr int kTickRows = 6;
constexpr int kBandRows = 20;

// 0..1 from the program's generator.
double NextFraction() { return ProgramRand() / 32768.0; }

// Share of the base colour at column x of a transition running from first to last: grows from none to all.
double BaseShare(int x, int first, int last) {
  return std::clamp((x - first + 0.5) / (last - first + 1), 0.0, 1.0);
}

struct Band {
  Colour acid;
  Colour base;
  int first;  // transition columns, mixed at random
  int last;
};

void DrawMixedBand(Canvas& canvas, int top, const Band& band) {
  for (int y = top; y < top + kBandRows; ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      Colour colour = band.acid;
      if (x > band.last) {
        colour = band.base;
      } else if (x >= band.first && NextFraction() < BaseShare(x, band.first, band.last)) {
        colour = band.base;
      }
      canvas.SetPixel(x, y, colour);
    }
  }
}

// White below pH 8.5, then an even red-white-yellow pattern (a light red) edged with olive.
void DrawPhenolphthaleinBand(Canvas& canvas, int top) {
  constexpr int kFirstColoured = 254;
  for (int y = top; y < top + kBandRows; ++y) {
    bool edge = y == top || y == top + kBandRows - 1;
    for (int x = 0; x < canvas.Width(); ++x) {
      Colour colour = kWhite;
      if (x >= kFirstColoured) {
        if (edge) {
          colour = kOlive;
        } else if ((x + y) % 2 == 0) {
          colour = kRed;
        } else {
          colour = x % 2 == 0 ? kYellow : kWhite;
        }
      }
      canvas.SetPixel(x, y, colour);
    }
  }
}

// Yellow to blue across pH 6.0-7.7, mostly green between pH 6.0 and 7.3.
void DrawBromothymolBand(Canvas& canvas, int top) {
  constexpr int kFirst = 181;
  constexpr int kGreenLast = 220;
  constexpr int kLast = 230;
  constexpr int kYellowFade = 6;
  constexpr double kBlueInGreen = 0.15;
  for (int y = top; y < top + kBandRows; ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      Colour colour = x < kFirst ? kYellow : kBlue;
      if (x >= kFirst && x <= kLast) {
        double yellow = std::max(0.0, 1.0 - (x - kFirst + 0.5) / kYellowFade);
        double blue = x <= kGreenLast ? kBlueInGreen * BaseShare(x, kFirst, kGreenLast)
                                      : kBlueInGreen + (1 - kBlueInGreen) * BaseShare(x, kGreenLast + 1, kLast);
        double r = NextFraction();
        colour = r < blue ? kBlue : r < blue + yellow ? kYellow : kLime;
      }
      canvas.SetPixel(x, y, colour);
    }
  }
}

void DrawScaleStrip(Canvas& canvas) {
  for (int y = 0; y < kStripRows; ++y) {
    for (int x = 0; x < canvas.Width(); ++x) {
      bool tick = y < kTickRows && (x % kPixelsPerPh == 0 || x == canvas.Width() - 1);
      canvas.SetPixel(x, y, tick ? kBlack : kLightGrey);
    }
  }
}

}  // namespace

void DrawIndicatorChart(Canvas& canvas) {
  ProgramSrand(1);
  DrawScaleStrip(canvas);
  int top = kStripRows;
  DrawMixedBand(canvas, top, {kYellow, kRed, 301, 358});  // alizarin yellow R, pH 10.0-12.0
  top += kBandRows;
  DrawMixedBand(canvas, top, {kRed, kYellow, 99, 144});  // ethyl orange, pH 3.3-4.8
  top += kBandRows;
  DrawMixedBand(canvas, top, {kRed, kBlue, 156, 241});  // litmus, pH 5.2-8.0
  top += kBandRows;
  DrawPhenolphthaleinBand(canvas, top);
  top += kBandRows;
  DrawBromothymolBand(canvas, top);
  top += kBandRows;
  DrawMixedBand(canvas, top, {kRed, kYellow, 146, 183});  // methyl red, pH 4.9-6.1
  top += kBandRows;
  DrawMixedBand(canvas, top, {kRed, kYellow, 96, 140});  // methyl orange, pH 3.2-4.7
}
