/*
 * Tests line, shape, fill, pixel and clip drawing by painting onto small Canvas bitmaps and
 * comparing the result with expected pictures, ink boxes or single pixels. Each test makes its own
 * Canvas, selects pens and brushes into its DC, draws, and then checks the result. In the expected
 * Art strings each canvas row is one line, '.' is white, '#' is black and 'o' is another colour
 * such as grey. Created pens and brushes are swapped out of the DC before they are deleted. The
 * clipping test draws through a DC made on an image surface and reads the surface's pixels
 * directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/gdi_canvas.h"

namespace {

// Joins the rows with '\n' between them and none after the last, the form the expected art takes;
// Rows({"ab", "cd"}) gives "ab\ncd" and an empty list gives "".
std::string Rows(std::initializer_list<const char*> rows) {
  std::string art;
  for (const char* row : rows) {
    if (!art.empty()) art += '\n';
    art += row;
  }
  return art;
}

}  // namespace

// A segment and the picture it must leave on a blank 6 x 3 canvas.
struct LineCase {
  POINT from, to;
  const char* art;
};

// A 1-pixel line covers its start but not its end point. Drawn from right to left, {5,1} to {1,1}
// fills columns 2..5, so the left pixel is the one left out. A zero-length line draws nothing. In
// every case the current position ends on the end point.
TEST(Lines, EndPointIsNotDrawn) {
  const LineCase cases[] = {
      {{1, 1}, {5, 1}, "......\n.####.\n......"},
      {{5, 1}, {1, 1}, "......\n..####\n......"},
      {{0, 0}, {3, 2}, "#.....\n.##...\n......"},
      {{2, 0}, {2, 3}, "..#...\n..#...\n..#..."},
      {{2, 1}, {2, 1}, "......\n......\n......"},
  };
  for (const LineCase& c : cases) {
    Canvas canvas(6, 3);
    MoveToEx(canvas.dc(), c.from.x, c.from.y, nullptr);
    LineTo(canvas.dc(), c.to.x, c.to.y);
    // The failure message names the segment so a failing case can be found.
    EXPECT_EQ(canvas.Art(), c.art) << c.from.x << "," << c.from.y << " -> " << c.to.x << "," << c.to.y;
    POINT position;
    GetCurrentPositionEx(canvas.dc(), &position);
    EXPECT_EQ(position, c.to);
  }
}

// The raised 3-D border: twelve lines whose outer frame leaves the corner pixels undrawn.
TEST(Lines, ThreeDimensionalBorderLeavesCornersUndrawn) {
  // A grey background makes the undrawn corners show as 'o' and sets them apart from the white
  // inner lines.
  Canvas canvas(8, 7, RGB(192, 192, 192));
  // R and B are exclusive edges, like a window rectangle: column 7 and row 6 are the last ones.
  // The top line runs from x 1 towards 7, so it covers columns 1..6 and leaves both top corners
  // grey.
  const int L = 0, T = 0, R = 8, B = 7;
  HPEN black = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  struct Segment {
    HPEN pen;
    POINT from, to;
  };
  const Segment segments[] = {{black, {L + 1, T}, {R - 1, T}},         {black, {L + 1, B - 1}, {R - 1, B - 1}},
                              {black, {L, T + 1}, {L, B - 1}},         {black, {R - 1, T + 1}, {R - 1, B - 1}},
                              {white, {L + 1, T + 1}, {R - 2, T + 1}}, {white, {L + 1, T + 2}, {L + 1, B - 2}}};
  // Keeps the pen that was selected first so it can be put back before the created pens are
  // deleted.
  HGDIOBJ old = SelectObject(canvas.dc(), black);
  for (const Segment& s : segments) {
    SelectObject(canvas.dc(), s.pen);
    MoveToEx(canvas.dc(), s.from.x, s.from.y, nullptr);
    LineTo(canvas.dc(), s.to.x, s.to.y);
  }
  // Puts the original pen back so neither created pen is still in the DC when DeleteObject must
  // succeed.
  SelectObject(canvas.dc(), old);
  EXPECT_EQ(canvas.Art(), Rows({"o######o",
                                "#.....o#",
                                "#.ooooo#",
                                "#.ooooo#",
                                "#.ooooo#",
                                "#oooooo#",
                                "o######o"}));
  EXPECT_TRUE(DeleteObject(black));
  EXPECT_TRUE(DeleteObject(white));
}

// A 3-pixel pen is centred on the line, one pixel on each side, and gets round caps. From (2,3) to
// (9,3) it inks rows 2..4 and columns 1..10 (right edge 11 is exclusive). Unlike a 1-pixel pen, it
// also draws the end point.
TEST(Lines, WidePensAreCentredWithRoundEnds) {
  Canvas canvas(12, 7);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(0, 0, 0));
  SelectObject(canvas.dc(), pen);
  MoveToEx(canvas.dc(), 2, 3, nullptr);
  LineTo(canvas.dc(), 9, 3);
  EXPECT_EQ(canvas.Ink(), (RECT{1, 2, 11, 5}));
  EXPECT_EQ(canvas.Pixel(9, 3), RGB(0, 0, 0));  // the end cap is drawn

  canvas.Fill(RGB(255, 255, 255));
  HPEN two = CreatePen(PS_SOLID, 2, RGB(0, 0, 0));
  SelectObject(canvas.dc(), two);
  MoveToEx(canvas.dc(), 2, 3, nullptr);
  LineTo(canvas.dc(), 9, 3);
  // A 2-pixel pen covers exactly two rows; which side of the line gets the extra row is not
  // checked.
  EXPECT_EQ(canvas.Ink().bottom - canvas.Ink().top, 2);
  SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(pen);
  DeleteObject(two);
}

// The pen outlines the box {1,1,6,5} on columns 1..5 and rows 1..4, and the brush fills only the
// inside, columns 2..4 and rows 2..3.
TEST(Shapes, RectangleOutlineWithPenInsideWithBrush) {
  Canvas canvas(7, 6);
  HBRUSH grey = CreateSolidBrush(RGB(128, 128, 128));
  SelectObject(canvas.dc(), grey);
  Rectangle(canvas.dc(), 1, 1, 6, 5);
  EXPECT_EQ(canvas.Art(), Rows({".......",
                                ".#####.",
                                ".#ooo#.",
                                ".#ooo#.",
                                ".#####.",
                                "......."}));
  EXPECT_EQ(canvas.Pixel(3, 2), RGB(128, 128, 128));

  canvas.Fill(RGB(255, 255, 255));
  SelectObject(canvas.dc(), GetStockObject(NULL_PEN));
  Rectangle(canvas.dc(), 1, 1, 6, 5);  // without a pen the fill is one pixel smaller
  // With the null pen the fill covers columns 1..4 and rows 1..3, so right 6 becomes 5 and bottom
  // 5 becomes 4.
  EXPECT_EQ(canvas.Ink(), (RECT{1, 1, 5, 4}));
  // Selects a stock brush so the grey brush is no longer in the DC when it is deleted.
  SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(DeleteObject(grey));
}

// An ellipse's bounding box, its pen width and the ink box it must produce.
struct EllipseCase {
  RECT box;
  int penWidth;
  RECT ink;
};

// With a 1-pixel pen the ink box is the bounding box itself. Corners given the wrong way round, as
// in {12,12,2,2}, are put in order first. A 3-pixel pen on {5,5,15,15} spills one pixel on every
// side, giving {4,4,16,16}.
TEST(Shapes, EllipseStaysInsideItsBoundsForOnePixelPens) {
  const EllipseCase cases[] = {
      {{2, 2, 12, 12}, 1, {2, 2, 12, 12}},   {{1, 3, 20, 9}, 1, {1, 3, 20, 9}},
      {{5, 5, 7, 7}, 1, {5, 5, 7, 7}},       {{12, 12, 2, 2}, 1, {2, 2, 12, 12}},
      {{5, 5, 15, 15}, 3, {4, 4, 16, 16}},  // a 3-pixel pen is centred on the outline
  };
  for (const EllipseCase& c : cases) {
    Canvas canvas(24, 20);
    HPEN pen = CreatePen(PS_SOLID, c.penWidth, RGB(0, 0, 0));
    HGDIOBJ old = SelectObject(canvas.dc(), pen);
    Ellipse(canvas.dc(), c.box.left, c.box.top, c.box.right, c.box.bottom);
    EXPECT_EQ(canvas.Ink(), c.ink) << c.box.left << "," << c.box.top << "," << c.box.right << "," << c.box.bottom;
    SelectObject(canvas.dc(), old);
    DeleteObject(pen);
  }
}

TEST(Shapes, EllipseOutlineIsClosedAndFilledWithTheBrush) {
  // Blue background, red fill and black outline are three different colours, so the walk below can
  // tell inside, border and outside apart.
  Canvas canvas(14, 14, RGB(0, 0, 255));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  SelectObject(canvas.dc(), red);
  Ellipse(canvas.dc(), 2, 2, 12, 12);
  EXPECT_EQ(canvas.Pixel(7, 7), RGB(255, 0, 0));
  // Walking outwards from the centre in any direction meets the black outline before the outside.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) {
      // Skips the zero step, which would never leave the centre; the other eight steps cover the
      // axes and diagonals.
      if (!dx && !dy) continue;
      int x = 7, y = 7;
      while (canvas.Pixel(x, y) == RGB(255, 0, 0)) x += dx, y += dy;
      // The first pixel that is not red must be black. A gap in the outline would let the walk
      // reach blue in that direction.
      EXPECT_EQ(canvas.Pixel(x, y), RGB(0, 0, 0)) << dx << "," << dy;
    }
  SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
  DeleteObject(red);
}

TEST(RasterOperations, XorTwiceRestoresEveryPixel) {
  Canvas canvas(16, 12, RGB(10, 200, 30));
  // One pixel of a different colour checks that the restore holds for more than the uniform
  // background.
  SetPixel(canvas.dc(), 4, 4, RGB(1, 2, 3));
  const std::string before = canvas.Art();
  // Compares with the value the canvas reads back after SetPixel, not with the requested colour.
  const COLORREF odd = canvas.Pixel(4, 4);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
  SelectObject(canvas.dc(), pen);
  // The hollow brush leaves the rectangle's inside untouched, so only outlines are XORed.
  SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH));
  SetROP2(canvas.dc(), R2_XORPEN);
  for (int pass = 0; pass < 2; ++pass) {
    // The last segment ends on (1,1) and leaves it out, so each pass inverts the closing corner
    // only once and one pass really changes it.
    const POINT points[] = {{1, 1}, {14, 1}, {14, 10}, {1, 10}, {1, 1}};
    Polyline(canvas.dc(), points, 5);
    Rectangle(canvas.dc(), 3, 3, 9, 8);
    if (pass == 0) {
      // White XOR (10,200,30) gives (245,55,225), so after the first pass the corner differs from
      // the background.
      EXPECT_NE(canvas.Pixel(1, 1), RGB(10, 200, 30));
    }
  }
  EXPECT_EQ(canvas.Art(), before);
  EXPECT_EQ(canvas.Pixel(4, 4), odd);

  // R2_NOT inverts the destination whatever the pen colour is. (0,0) lies outside the polyline and
  // still holds the background, so it turns from (10,200,30) into (245,55,225).
  SetROP2(canvas.dc(), R2_NOT);
  MoveToEx(canvas.dc(), 0, 0, nullptr);
  LineTo(canvas.dc(), 3, 0);
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(245, 55, 225));
  SelectObject(canvas.dc(), GetStockObject(BLACK_PEN));
  DeleteObject(pen);
}

TEST(RasterOperations, FocusRectangleTwiceRestoresEveryPixel) {
  Canvas canvas(12, 10);
  HBRUSH brush = CreateSolidBrush(RGB(90, 60, 30));
  const RECT half{0, 0, 6, 10};
  FillRect(canvas.dc(), &half, brush);
  // Rebuilds each pixel's colour before the focus rectangle: brown for x < 6, white elsewhere,
  // whatever the row.
  auto original = [](int x, int) { return x < 6 ? RGB(90, 60, 30) : RGB(255, 255, 255); };
  const RECT focus{2, 2, 11, 8};
  DrawFocusRect(canvas.dc(), &focus);
  // Every other pixel of the 1-pixel frame just inside the rectangle is inverted; nothing else changes.
  int inverted = 0;
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      // The frame is the outer ring of {2,2,11,8} with exclusive right and bottom edges, so it
      // runs along columns 2 and 10 and rows 2 and 7.
      const bool onFrame = x >= 2 && x <= 10 && y >= 2 && y <= 7 && (x == 2 || x == 10 || y == 2 || y == 7);
      const COLORREF was = original(x, y);
      if (canvas.Pixel(x, y) == was) continue;
      EXPECT_TRUE(onFrame) << x << "," << y;
      // An inverted pixel is the bitwise complement of its colour, kept to the 24 colour bits of a
      // COLORREF.
      EXPECT_EQ(canvas.Pixel(x, y), (~was) & 0xFFFFFF);
      ++inverted;
    }
  // The ring is 9 wide and 6 tall, so it holds 2*9 + 2*6 - 4 = 26 pixels; every other one gives
  // 13.
  EXPECT_EQ(inverted, 13);
  // Of two neighbouring frame pixels exactly one is inverted, which shows the alternating pattern.
  EXPECT_NE(canvas.Pixel(2, 2) == original(2, 2), canvas.Pixel(3, 2) == original(3, 2));
  // A second call inverts the same pixels again, and inverting twice gives back the first colour.
  DrawFocusRect(canvas.dc(), &focus);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) EXPECT_EQ(canvas.Pixel(x, y), original(x, y)) << x << "," << y;
  DeleteObject(brush);
}

TEST(Fills, FillRectIgnoresTheMixModeAndPatBltUsesTheSelectedBrush) {
  Canvas canvas(6, 4);
  SetROP2(canvas.dc(), R2_XORPEN);
  const RECT r{1, 1, 4, 3};
  // Under XOR a black brush over white would leave white, so the black block shows that FillRect
  // ignored the mix mode.
  FillRect(canvas.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(canvas.Art(), "......\n.###..\n.###..\n......");

  SelectObject(canvas.dc(), GetStockObject(LTGRAY_BRUSH));
  // PATCOPY paints the selected light grey brush over columns 0..1 only. (2,1) lies outside the
  // two-pixel width and keeps FillRect's black.
  PatBlt(canvas.dc(), 0, 0, 2, 4, PATCOPY);
  EXPECT_EQ(canvas.Pixel(1, 1), RGB(192, 192, 192));
  EXPECT_EQ(canvas.Pixel(2, 1), RGB(0, 0, 0));
  // DSTINVERT inverts row 0: the light grey 192 at (0,0) becomes 63, and the white at (5,0)
  // becomes black.
  PatBlt(canvas.dc(), 0, 0, 6, 1, DSTINVERT);
  EXPECT_EQ(canvas.Pixel(0, 0), RGB(63, 63, 63));
  EXPECT_EQ(canvas.Pixel(5, 0), RGB(0, 0, 0));
}

TEST(Fills, FrameRectDrawsTheEdgeAndInvertRectTheInside) {
  Canvas canvas(6, 5);
  const RECT r{1, 1, 5, 4};
  // FrameRect draws a one-pixel border of {1,1,5,4}: columns 1..4 and rows 1..3.
  FrameRect(canvas.dc(), &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  EXPECT_EQ(canvas.Art(), "......\n.####.\n.#..#.\n.####.\n......");
  // InvertRect turns the whole rectangle over: the black frame goes white and the white inside,
  // columns 2..3 of row 2, goes black.
  InvertRect(canvas.dc(), &r);
  EXPECT_EQ(canvas.Art(), "......\n......\n..##..\n......\n......");
  // With no brush, FrameRect is expected to return 0.
  EXPECT_EQ(FrameRect(canvas.dc(), &r, nullptr), 0);
}

TEST(Pixels, SetAndGetWithinTheClipOnly) {
  Canvas canvas(5, 5);
  // SetPixel returns the colour it set. x = 5 is one past the right edge of a 5-wide canvas, and
  // -1 is before the left edge, so both return CLR_INVALID.
  EXPECT_EQ(SetPixel(canvas.dc(), 2, 3, RGB(1, 2, 3)), RGB(1, 2, 3));
  EXPECT_EQ(GetPixel(canvas.dc(), 2, 3), RGB(1, 2, 3));
  EXPECT_EQ(SetPixel(canvas.dc(), 5, 0, RGB(1, 2, 3)), CLR_INVALID);
  EXPECT_EQ(GetPixel(canvas.dc(), -1, 0), CLR_INVALID);
  // After clipping to {0,0,2,2}, (3,3) is outside the clip: SetPixel returns CLR_INVALID and the
  // pixel stays white.
  IntersectClipRect(canvas.dc(), 0, 0, 2, 2);
  EXPECT_EQ(SetPixel(canvas.dc(), 3, 3, RGB(0, 0, 0)), CLR_INVALID);
  EXPECT_EQ(canvas.Pixel(3, 3), RGB(255, 255, 255));
}

TEST(Clipping, SurfaceDcDrawsOnlyInsideItsClipAndMapsTheOrigin) {
  SurfacePtr surface = CreateImageSurface(10, 10);
  Region clip(RECT{2, 2, 8, 8});
  // DC point (0,0) maps to surface pixel (2,2). The clip {2,2,8,8} is given in surface
  // coordinates.
  HDC dc = CreateSurfaceDC(surface.get(), POINT{2, 2}, clip);
  const RECT all{-5, -5, 20, 20};
  // Filling far past every edge still touches only surface pixels 2..7 in each direction. (1,2)
  // and (8,7), just outside the clip, read back black.
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(ReadPixel(surface.get(), 2, 2), RGB(255, 255, 255));
  EXPECT_EQ(ReadPixel(surface.get(), 1, 2), RGB(0, 0, 0));
  EXPECT_EQ(ReadPixel(surface.get(), 8, 7), RGB(0, 0, 0));
  SetPixel(dc, 0, 0, RGB(255, 0, 0));
  EXPECT_EQ(ReadPixel(surface.get(), 2, 2), RGB(255, 0, 0));
  RECT box;
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  // In DC coordinates the clip box is the surface clip moved by the origin: {2,2,8,8} becomes
  // {0,0,6,6}.
  EXPECT_EQ(box, (RECT{0, 0, 6, 6}));

  // SaveDC returns a level that RestoreDC takes back. ExcludeClipRect(1,1,3,3) hides DC point
  // (2,2) until the restore.
  const int saved = SaveDC(dc);
  ExcludeClipRect(dc, 1, 1, 3, 3);
  EXPECT_FALSE(PtVisible(dc, 2, 2));
  EXPECT_TRUE(RestoreDC(dc, saved));
  EXPECT_TRUE(PtVisible(dc, 2, 2));
  // That level was popped by the first restore, so a second restore to it fails.
  EXPECT_FALSE(RestoreDC(dc, saved));
  DeleteDC(dc);
}
