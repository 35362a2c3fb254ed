// Bitmap resources drawn stretched, centred, into owner-drawn items and at a child control's place.
#include <gtest/gtest.h>

#include "framework/bitmap_drawing.h"
#include "platform/afx/wnd.h"
#include "tests/framework/test_canvas.h"

namespace {

using Art = std::vector<std::string>;

// This colour is not in kLegend, and the expected art shows its untouched pixels as '.'.
constexpr COLORREF kCanvas = RGB(0, 128, 0);
// Maps each colour the drawing may produce to one letter of the expected art. Grey 'g' is the fill
// around a centred bitmap.
const ColorLegend kLegend = {
    {RGB(192, 192, 192), 'g'}, {RGB(255, 0, 0), 'r'},   {RGB(0, 0, 255), 'b'}, {RGB(255, 255, 0), 'y'},
    {RGB(0, 255, 255), 'c'},   {RGB(255, 0, 255), 'm'}, {RGB(0, 0, 0), 'k'},
};

// 3 x 2: r b y over c m k.
class ThreeByTwo : public ::testing::Test {
 protected:
  // Registers the 3 x 2 bitmap resource under the name the tests draw by, for the lifetime of each
  // test.
  ScopedBitmap bitmap_{"THREEBYTWO",
                       {{RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 0)},
                        {RGB(0, 255, 255), RGB(255, 0, 255), RGB(0, 0, 0)}}};
};

struct PlacementCase {
  const char* name;
  int draw_mode;
  RECT rect;  // x, y, width, height
  Art expected;
};

// Stretched: 3 x 2 drawn into 6 x 4 at (1, 1) doubles every pixel. Centred: the 8 x 6 rectangle is
// filled grey and the bitmap is offset by ((8−3)/2, (6−2)/2) = (2, 2), landing in columns 3..5 and
// rows 3..4.
const PlacementCase kPlacements[] = {
    {"stretched",
     kDrawStretched,
     {1, 1, 6, 4},
     {"..........",
      ".rrbbyy...",
      ".rrbbyy...",
      ".ccmmkk...",
      ".ccmmkk...",
      "..........",
      "..........",
      ".........."}},
    {"centred in a larger rectangle: own size, grey around",
     kDrawCentred,
     {1, 1, 8, 6},
     {"..........",
      ".gggggggg.",
      ".gggggggg.",
      ".ggrbyggg.",
      ".ggcmkggg.",
      ".gggggggg.",
      ".gggggggg.",
      ".........."}},
    {"centred in a rectangle of its own size",
     kDrawCentred,
     {2, 3, 3, 2},
     {"..........",
      "..........",
      "..........",
      "..rby.....",
      "..cmk.....",
      "..........",
      "..........",
      ".........."}},
};

TEST_F(ThreeByTwo, DrawsStretchedOrCentred) {
  for (const PlacementCase& c : kPlacements) {
    SCOPED_TRACE(c.name);
    TestCanvas canvas(10, 8, kCanvas);
    // The GDI object count must be the same after each draw as before it.
    const std::size_t objects = GdiObjectCount();
    EXPECT_EQ(DrawBitmap(canvas.dc(), "THREEBYTWO", c.rect.left, c.rect.top, c.rect.right, c.rect.bottom, SRCCOPY,
                         c.draw_mode),
              1);
    EXPECT_EQ(canvas.Art(kLegend), c.expected);
    EXPECT_EQ(GdiObjectCount(), objects);
  }
}

// A rectangle narrower (2 wide) or lower (1 high) than the bitmap makes centred drawing give the
// same pixels as stretched drawing.
TEST_F(ThreeByTwo, CentredInATooSmallRectangleIsStretched) {
  for (const RECT size : {RECT{0, 0, 2, 5}, RECT{0, 0, 7, 1}}) {
    TestCanvas centred(10, 8, kCanvas), stretched(10, 8, kCanvas);
    DrawBitmap(centred.dc(), "THREEBYTWO", 1, 1, size.right, size.bottom, SRCCOPY, kDrawCentred);
    DrawBitmap(stretched.dc(), "THREEBYTWO", 1, 1, size.right, size.bottom, SRCCOPY, kDrawStretched);
    EXPECT_EQ(centred.Art(kLegend), stretched.Art(kLegend));
  }
}

// The item's DC receives the bitmap over rcItem. Row 1 of the 3 x 2 target holds the bitmap's
// bottom row.
TEST_F(ThreeByTwo, OwnerDrawnItemsGetThePictureOverTheirWholeRectangle) {
  TestCanvas canvas(10, 8, kCanvas);
  DRAWITEMSTRUCT item;
  item.hDC = canvas.dc();
  item.rcItem = {0, 0, 3, 2};
  EXPECT_EQ(DrawBitmapItem(&item, "THREEBYTWO", kDrawStretched), 1);
  EXPECT_EQ(canvas.Art(kLegend)[1], "cmk.......");
}

// The child with the given id is drawn over its own rectangle (x 4, y 2, 3 x 2) only where the
// paint rectangle meets it, so row 2 shows the top row at columns 4..6. The result is 1 whenever
// the control exists, even when nothing is painted, and 0 for an unknown id.
TEST_F(ThreeByTwo, DrawsAtAChildControlWhenItMeetsThePaintRectangle) {
  // Window-system state is reset before and after, so windows from other tests don't affect the id
  // lookup.
  ResetWindowSystem();
  HWND parent = CreateWindowEx(0, AfxPlainWindowClass(), "", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr, nullptr,
                               nullptr);
  CreateWindowEx(0, AfxPlainWindowClass(), "", WS_CHILD, 4, 2, 3, 2, parent, reinterpret_cast<HMENU>(77), nullptr,
                 nullptr);
  struct Case {
    int id;
    RECT paint;
    int result;
    bool drawn;
  };
  const Case cases[] = {
      {77, {0, 0, 10, 8}, 1, true},
      {77, {7, 0, 10, 8}, 1, false},  // beside the control
      {78, {0, 0, 10, 8}, 0, false},  // no such control
  };
  for (const Case& c : cases) {
    TestCanvas canvas(10, 8, kCanvas);
    PAINTSTRUCT paint;
    paint.hdc = canvas.dc();
    paint.rcPaint = c.paint;
    EXPECT_EQ(DrawBitmapAtControl(parent, &paint, "THREEBYTWO", c.id, kDrawStretched), c.result);
    EXPECT_EQ(canvas.Art(kLegend)[2], c.drawn ? "....rby..." : "..........");
  }
  ResetWindowSystem();
}

}  // namespace
