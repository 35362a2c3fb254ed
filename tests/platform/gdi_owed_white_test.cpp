// Window surfaces owe their white until it can be seen: every drawing comes out exactly as on a surface filled
// white beforehand, and an opaque fill lays no white down under itself.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "platform/gdi/gdi.h"
#include "platform/gdi/surface_white.h"
#include "tests/platform/gdi_canvas.h"

namespace {

constexpr int kSide = 24;
const RECT kAll{0, 0, kSide, kSide};

struct Drawing {
  const char* name;
  std::function<void(HDC)> draw;
};

void Blit(HDC dc, DWORD rop) {
  Canvas source(8, 8, RGB(10, 200, 30));
  BitBlt(dc, 4, 4, 12, 12, source.dc(), -2, -2, rop);  // reaches past the source: those pixels stay as they are
}

TEST(OwedWhite, EveryDrawingComesOutAsOnASurfaceFilledWhite) {
  const Drawing drawings[] = {
      {"inverting line", [](HDC dc) {
         SetROP2(dc, R2_NOT);
         MoveToEx(dc, 2, 3, nullptr);
         LineTo(dc, 20, 15);
       }},
      {"inverted area", [](HDC dc) { PatBlt(dc, 3, 3, 10, 7, DSTINVERT); }},
      {"brush fill and an inverted area over it", [](HDC dc) {
         const RECT left{0, 0, 12, kSide};
         FillRect(dc, &left, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
         PatBlt(dc, 6, 6, 12, 12, DSTINVERT);
       }},
      {"pattern xor", [](HDC dc) {
         SelectObject(dc, GetStockObject(GRAY_BRUSH));
         PatBlt(dc, 2, 5, 15, 9, PATINVERT);
       }},
      {"ellipse", [](HDC dc) { Ellipse(dc, 2, 2, 20, 14); }},
      {"transparent text", [](HDC dc) {
         SetBkMode(dc, TRANSPARENT);
         TextOut(dc, 1, 2, "Wx");
       }},
      {"turned italic text", [](HDC dc) {
         LOGFONT font;
         font.lfHeight = -16;
         font.lfEscapement = 450;
         font.lfItalic = 1;
         std::strcpy(font.lfFaceName, "Times New Roman");
         HFONT turned = CreateFontIndirect(&font);
         HGDIOBJ old = SelectObject(dc, turned);
         SetBkMode(dc, TRANSPARENT);
         TextOut(dc, 3, 20, "fWj");
         SelectObject(dc, old);
         DeleteObject(turned);
       }},
      {"focus frame", [](HDC dc) {
         const RECT frame{2, 2, 18, 12};
         DrawFocusRect(dc, &frame);
       }},
      {"pixel", [](HDC dc) { SetPixel(dc, 5, 6, RGB(1, 2, 3)); }},
      {"copy from a bitmap", [](HDC dc) { Blit(dc, SRCCOPY); }},
      {"and with a bitmap", [](HDC dc) { Blit(dc, SRCAND); }},
      {"copy within the surface", [](HDC dc) {
         PatBlt(dc, 0, 0, 6, 6, BLACKNESS);
         BitBlt(dc, 4, 4, 12, 12, dc, 0, 0, SRCCOPY);
       }},
  };
  for (const Drawing& drawing : drawings) {
    SCOPED_TRACE(drawing.name);
    SurfacePtr owing = CreateImageSurface(kSide, kSide);
    OweWhite(owing.get());
    HDC dc = CreateSurfaceDC(owing.get(), POINT{0, 0}, Region(kAll));
    drawing.draw(dc);
    DeleteDC(dc);
    Canvas white(kSide, kSide);
    drawing.draw(white.dc());
    for (int y = 0; y < kSide; ++y)
      for (int x = 0; x < kSide; ++x) ASSERT_EQ(ReadPixel(owing.get(), x, y), white.Pixel(x, y)) << x << "," << y;
  }
}

TEST(OwedWhite, ReadingASurfaceThatOwesWhiteSeesWhite) {
  SurfacePtr owing = CreateImageSurface(kSide, kSide);
  OweWhite(owing.get());
  HDC dc = CreateSurfaceDC(owing.get(), POINT{0, 0}, Region(kAll));
  Canvas copy(kSide, kSide, RGB(0, 0, 0));
  BitBlt(copy.dc(), 0, 0, kSide, kSide, dc, 0, 0, SRCCOPY);
  DeleteDC(dc);
  EXPECT_EQ(copy.Ink(), RECT{});
}

TEST(OwedWhite, AnOpaqueFillLaysNoWhiteUnderItself) {
  SurfacePtr owing = CreateImageSurface(kSide, kSide);
  OweWhite(owing.get());
  EXPECT_EQ(OwedWhite(owing.get()), Region(kAll));
  HDC dc = CreateSurfaceDC(owing.get(), POINT{0, 0}, Region(kAll));
  const RECT left{0, 0, 10, kSide};
  FillRect(dc, &left, static_cast<HBRUSH>(GetStockObject(GRAY_BRUSH)));
  EXPECT_EQ(OwedWhite(owing.get()), Region(RECT{10, 0, kSide, kSide}));
  // A drawing that blends with the pixels pays the white it reaches, and only that.
  PatBlt(dc, 15, 0, 5, kSide, DSTINVERT);
  Region owed(RECT{10, 0, kSide, kSide});
  owed.Subtract(RECT{15, 0, 20, kSide});
  EXPECT_EQ(OwedWhite(owing.get()), owed);
  DeleteDC(dc);
}

}  // namespace
