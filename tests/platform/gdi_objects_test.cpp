#include <gtest/gtest.h>

#include "tests/platform/gdi_canvas.h"

TEST(GdiObjects, NewDcSelectsTheStockDefaults) {
  Canvas canvas(4, 4);
  HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
  EXPECT_EQ(SelectObject(canvas.dc(), pen), GetStockObject(BLACK_PEN));
  EXPECT_EQ(SelectObject(canvas.dc(), GetStockObject(NULL_BRUSH)), GetStockObject(WHITE_BRUSH));
  HFONT font = CreateFont(-11, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0, "Helv");
  EXPECT_EQ(SelectObject(canvas.dc(), font), GetStockObject(SYSTEM_FONT));
  EXPECT_EQ(GetTextColor(canvas.dc()), RGB(0, 0, 0));
  EXPECT_EQ(GetBkColor(canvas.dc()), RGB(255, 255, 255));
  EXPECT_EQ(GetBkMode(canvas.dc()), OPAQUE);
  EXPECT_EQ(GetROP2(canvas.dc()), R2_COPYPEN);
  EXPECT_EQ(GetTextAlign(canvas.dc()), TA_TOP | TA_LEFT);
  EXPECT_EQ(SelectObject(canvas.dc(), GetStockObject(BLACK_PEN)), pen);
  SelectObject(canvas.dc(), GetStockObject(SYSTEM_FONT));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_TRUE(DeleteObject(font));
}

TEST(GdiObjects, DeletingFollowsTheSelectionAndStockRules) {
  const std::size_t before = GdiObjectCount();
  Canvas canvas(4, 4);
  HBRUSH brush = CreateSolidBrush(RGB(9, 9, 9));
  EXPECT_EQ(GdiObjectCount(), before + 1);
  SelectObject(canvas.dc(), brush);
  EXPECT_FALSE(DeleteObject(brush));  // still selected
  SelectObject(canvas.dc(), GetStockObject(WHITE_BRUSH));
  EXPECT_TRUE(DeleteObject(brush));
  EXPECT_EQ(GdiObjectCount(), before);
  EXPECT_FALSE(DeleteObject(brush));  // a stale handle fails, without harm
  EXPECT_EQ(SelectObject(canvas.dc(), brush), nullptr);
  EXPECT_EQ(GetObjectType(brush), 0u);

  HGDIOBJ stock = GetStockObject(LTGRAY_BRUSH);
  EXPECT_TRUE(DeleteObject(stock));  // a no-op
  EXPECT_EQ(GetObjectType(stock), OBJ_BRUSH);
  EXPECT_EQ(GetStockObject(LTGRAY_BRUSH), stock);
  EXPECT_EQ(GetStockObject(-1), nullptr);
  EXPECT_EQ(GetStockObject(9999), nullptr);
  EXPECT_EQ(CreatePen(99, 1, 0), nullptr);
}

TEST(GdiObjects, GetObjectDescribesPensBrushesAndBitmaps) {
  Canvas canvas(4, 4);
  HPEN pen = CreatePen(PS_SOLID, 3, RGB(128, 0, 0));
  LOGPEN lp;
  EXPECT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
  EXPECT_EQ(lp.lopnWidth.x, 3);
  EXPECT_EQ(lp.lopnColor, RGB(128, 0, 0));
  HBITMAP bitmap = CreateCompatibleBitmap(canvas.dc(), 53, 37);
  BITMAP bm;
  EXPECT_EQ(GetObject(bitmap, 2, &bm), 0);  // too small a buffer
  EXPECT_EQ(GetObject(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 53);
  EXPECT_EQ(bm.bmHeight, 37);
  EXPECT_EQ(CreateCompatibleBitmap(canvas.dc(), 0, 5), nullptr);
  DeleteObject(pen);
  DeleteObject(bitmap);
}

TEST(MemoryDc, BitmapsSelectIntoOneMemoryDcAndBlitOut) {
  Canvas canvas(8, 6);
  HDC memory = CreateCompatibleDC(canvas.dc());
  HBITMAP bitmap = CreateCompatibleBitmap(canvas.dc(), 2, 2);
  EXPECT_EQ(SelectObject(canvas.dc(), bitmap), nullptr);  // not on a window DC
  HGDIOBJ old = SelectObject(memory, bitmap);
  ASSERT_NE(old, nullptr);
  HDC other = CreateCompatibleDC(canvas.dc());
  EXPECT_EQ(SelectObject(other, bitmap), nullptr);  // already selected elsewhere
  DeleteDC(other);
  EXPECT_EQ(GetDeviceCaps(memory, HORZRES), 2);
  SetPixel(memory, 0, 0, RGB(255, 0, 0));
  SetPixel(memory, 1, 0, RGB(0, 255, 0));
  SetPixel(memory, 0, 1, RGB(0, 0, 255));
  SetPixel(memory, 1, 1, RGB(0, 0, 0));

  EXPECT_TRUE(BitBlt(canvas.dc(), 3, 2, 2, 2, memory, 0, 0, SRCCOPY));
  EXPECT_EQ(canvas.Pixel(3, 2), RGB(255, 0, 0));
  EXPECT_EQ(canvas.Pixel(4, 3), RGB(0, 0, 0));
  EXPECT_EQ(canvas.Ink(), (RECT{3, 2, 5, 4}));

  // Stretching doubles every pixel.
  canvas.Fill(RGB(255, 255, 255));
  EXPECT_TRUE(StretchBlt(canvas.dc(), 0, 0, 4, 4, memory, 0, 0, 2, 2, SRCCOPY));
  const COLORREF expected[4][4] = {{RGB(255, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 255, 0)},
                                   {RGB(255, 0, 0), RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 255, 0)},
                                   {RGB(0, 0, 255), RGB(0, 0, 255), RGB(0, 0, 0), RGB(0, 0, 0)},
                                   {RGB(0, 0, 255), RGB(0, 0, 255), RGB(0, 0, 0), RGB(0, 0, 0)}};
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.Pixel(x, y), expected[y][x]) << x << "," << y;

  // Shrinking picks the nearest source pixel; NOTSRCCOPY inverts it.
  EXPECT_TRUE(StretchBlt(memory, 0, 0, 1, 1, canvas.dc(), 0, 0, 4, 4, NOTSRCCOPY));
  EXPECT_EQ(GetPixel(memory, 0, 0), RGB(255, 255, 255));

  EXPECT_FALSE(DeleteObject(bitmap));
  SelectObject(memory, old);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteDC(memory));
  EXPECT_FALSE(DeleteDC(memory));
}

// A copy drawn smaller averages what each target pixel covers: a one-pixel line in a picture shrunk to a
// third stays as a grey line instead of vanishing or standing out whole.
TEST(MemoryDc, ShrinkingCopiesAverageTheSourcePixels) {
  Canvas canvas(4, 4);
  canvas.Fill(RGB(255, 255, 255));
  HDC memory = CreateCompatibleDC(canvas.dc());
  HBITMAP bitmap = CreateCompatibleBitmap(canvas.dc(), 6, 6);
  HGDIOBJ old = SelectObject(memory, bitmap);
  RECT all{0, 0, 6, 6};
  FillRect(memory, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  for (int y = 0; y < 6; ++y) SetPixel(memory, 1, y, RGB(0, 0, 0));  // a line in column 1
  SetPixel(memory, 4, 4, RGB(255, 0, 0));
  EXPECT_TRUE(StretchBlt(canvas.dc(), 0, 0, 2, 2, memory, 0, 0, 6, 6, SRCCOPY));
  struct Case {
    int x, y;
    COLORREF colour;
  };
  const Case cases[] = {{0, 0, RGB(170, 170, 170)}, {0, 1, RGB(170, 170, 170)},   // a third of each is the line
                        {1, 0, RGB(255, 255, 255)}, {1, 1, RGB(255, 227, 227)},  // one red pixel of nine
                        {2, 2, RGB(255, 255, 255)}};                                // outside: untouched
  for (const Case& c : cases) EXPECT_EQ(canvas.Pixel(c.x, c.y), c.colour) << c.x << "," << c.y;
  SelectObject(memory, old);
  DeleteObject(bitmap);
  DeleteDC(memory);
}

TEST(MemoryDc, BlitWithinOneSurfaceHandlesOverlap) {
  Canvas canvas(6, 1);
  for (int x = 0; x < 4; ++x) SetPixel(canvas.dc(), x, 0, RGB(x * 10, 0, 0));
  BitBlt(canvas.dc(), 2, 0, 4, 1, canvas.dc(), 0, 0, SRCCOPY);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(canvas.Pixel(x + 2, 0), RGB(x * 10, 0, 0));
}

TEST(MemoryDc, DeletingTheDcReleasesItsObjects) {
  Canvas canvas(4, 4);
  HDC memory = CreateCompatibleDC(canvas.dc());
  HBITMAP bitmap = CreateCompatibleBitmap(canvas.dc(), 3, 3);
  HPEN pen = CreatePen(PS_SOLID, 1, 0);
  SelectObject(memory, bitmap);
  SelectObject(memory, pen);
  DeleteDC(memory);
  EXPECT_TRUE(DeleteObject(bitmap));
  EXPECT_TRUE(DeleteObject(pen));
  EXPECT_EQ(CreateCompatibleDC(reinterpret_cast<HDC>(pen)), nullptr);
}

TEST(DeviceCaps, ScreenAndMemoryDcsAreColourRasterDevices) {
  Canvas canvas(640, 480);
  HDC memory = CreateCompatibleDC(canvas.dc());
  for (HDC dc : {canvas.dc(), memory}) {
    EXPECT_GT(GetDeviceCaps(dc, NUMCOLORS), 2);
    EXPECT_TRUE(GetDeviceCaps(dc, RASTERCAPS) & RC_BITBLT);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(dc, LOGPIXELSY), 96);
  }
  EXPECT_EQ(GetDeviceCaps(canvas.dc(), HORZRES), 640);
  EXPECT_EQ(GetDeviceCaps(canvas.dc(), VERTRES), 480);
  EXPECT_EQ(GetDeviceCaps(nullptr, HORZRES), 0);
  DeleteDC(memory);
}

TEST(SystemColors, ClassicScheme) {
  const std::pair<int, COLORREF> cases[] = {
      {COLOR_BTNFACE, RGB(192, 192, 192)},     {COLOR_WINDOW, RGB(255, 255, 255)},
      {COLOR_HIGHLIGHT, RGB(0, 0, 128)},       {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)},
      {COLOR_BTNSHADOW, RGB(128, 128, 128)},   {COLOR_GRAYTEXT, RGB(128, 128, 128)},
      {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)}, {COLOR_3DDKSHADOW, RGB(0, 0, 0)},
      {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
  };
  for (auto [index, color] : cases) {
    EXPECT_EQ(GetSysColor(index), color) << index;
    LOGBRUSH lb;
    GetObject(GetSysColorBrush(index), sizeof lb, &lb);
    EXPECT_EQ(lb.lbColor, color) << index;
  }
  EXPECT_EQ(GetSysColor(-1), 0u);
  EXPECT_EQ(GetSysColorBrush(99), nullptr);
}
