// The paint cycle: update regions, erase, order of painting, retained pixels.
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "platform/core/window_store.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface_white.h"
#include "platform/headless/headless_backend.h"
#include "tests/support/message_log.h"
#include "tests/support/temp_dir.h"

namespace {

using Lines = std::vector<std::string>;
constexpr DWORD kTop = WS_OVERLAPPED | WS_VISIBLE;
constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

COLORREF PixelOf(HWND top, int x, int y) { return ReadPixel(GetWindowSurface(top), x, y); }

TEST(CorePaint, ParentsPaintBeforeChildrenInZOrder) {
  MessageLog log;
  HWND top = log.Create("top", kTop, {0, 0, 100, 100});
  log.Create("first", kChild, {0, 0, 50, 50}, top, 1);
  log.Create("second", kChild, {20, 20, 70, 70}, top, 2);
  log.Watch({WM_PAINT, WM_ERASEBKGND});
  PumpPending();
  EXPECT_EQ(log.Take(), (Lines{"top WM_PAINT", "top WM_ERASEBKGND", "first WM_PAINT", "first WM_ERASEBKGND",
                               "second WM_PAINT", "second WM_ERASEBKGND"}));
  EXPECT_EQ(PixelOf(top, 90, 90), RGB(255, 255, 255));
}

TEST(CorePaint, UpdateRegionsCollectAndValidate) {
  MessageLog log;
  HWND top = log.Create("top", kTop, {0, 0, 100, 100});
  HWND child = log.Create("child", kChild, {50, 50, 90, 90}, top, 1);
  PumpPending();
  RECT due;
  EXPECT_FALSE(GetUpdateRect(top, &due, FALSE));
  RECT a{0, 0, 10, 10}, b{20, 20, 30, 30};
  InvalidateRect(top, &a, FALSE);
  InvalidateRect(top, &b, FALSE);
  ASSERT_TRUE(GetUpdateRect(top, &due, FALSE));
  EXPECT_EQ(due, (RECT{0, 0, 30, 30}));
  EXPECT_FALSE(GetUpdateRect(child, nullptr, FALSE));
  RECT over_child{40, 40, 60, 60};
  InvalidateRect(top, &over_child, TRUE);  // reaches the child's area: the child repaints too
  ASSERT_TRUE(GetUpdateRect(child, &due, FALSE));
  EXPECT_EQ(due, (RECT{0, 0, 10, 10}));
  log.Watch({WM_ERASEBKGND, WM_PAINT});
  PumpPending();
  EXPECT_EQ(log.Take(), (Lines{"top WM_PAINT", "top WM_ERASEBKGND", "child WM_PAINT", "child WM_ERASEBKGND"}));
  EXPECT_FALSE(GetUpdateRect(top, nullptr, FALSE));
}

TEST(CorePaint, InvalidationDuringPaintSurvivesAndPaintIsNotReentered) {
  MessageLog log;
  HWND top = log.Create("top", kTop, {0, 0, 100, 100});
  PumpPending();
  int paints = 0;
  log.On(top, WM_PAINT, [&paints](HWND window, WPARAM, LPARAM) {
    ++paints;
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    if (paints == 1) {
      InvalidateRect(window, nullptr, FALSE);
      PumpPending();  // a nested loop (a message box, say) does not paint this window again meanwhile
    }
    EndPaint(window, &paint);
    return LRESULT{0};
  });
  InvalidateRect(top, nullptr, FALSE);
  PumpPending();
  EXPECT_EQ(paints, 2);
}

TEST(CorePaint, HandlerThatPaintsNothingIsNotAskedAgain) {
  MessageLog log;
  HWND top = log.Create("top", kTop, {0, 0, 100, 100});
  int paints = 0;
  log.On(top, WM_PAINT, [&paints](HWND, WPARAM, LPARAM) {
    ++paints;
    return LRESULT{0};
  });
  PumpPending();
  EXPECT_EQ(paints, 1);
}

TEST(CorePaint, HidingAChildRepaintsWhatItCovered) {
  MessageLog log;
  HWND top = log.Create("top", kTop, {0, 0, 100, 100});
  HWND child = log.Create("child", kChild, {10, 10, 30, 30}, top, 1);
  log.On(child, WM_ERASEBKGND, [](HWND window, WPARAM wParam, LPARAM) {
    RECT all{0, 0, 20, 20};
    FillRect(reinterpret_cast<HDC>(wParam), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    (void)window;
    return LRESULT{1};
  });
  PumpPending();
  EXPECT_EQ(PixelOf(top, 15, 15), RGB(0, 0, 0));
  ShowWindow(child, SW_HIDE);
  PumpPending();
  EXPECT_EQ(PixelOf(top, 15, 15), RGB(255, 255, 255));
}

TEST(CorePaint, DrawingIsClippedToTheChildAndUpdateRegion) {
  MessageLog log;
  HWND top = log.Create("top", kTop, {0, 0, 100, 100});
  HWND child = log.Create("child", kChild | WS_BORDER, {10, 10, 40, 40}, top, 1);
  PumpPending();
  RECT client;
  GetClientRect(child, &client);
  EXPECT_EQ(client, (RECT{0, 0, 28, 28}));
  EXPECT_EQ(PixelOf(top, 10, 10), RGB(0, 0, 0));  // the border
  HDC dc = GetDC(child);
  RECT huge{-50, -50, 500, 500};
  FillRect(dc, &huge, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ReleaseDC(child, dc);
  EXPECT_EQ(PixelOf(top, 11, 11), RGB(0, 0, 0));
  EXPECT_EQ(PixelOf(top, 38, 38), RGB(0, 0, 0));
  EXPECT_EQ(PixelOf(top, 41, 41), RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(top, 5, 5), RGB(255, 255, 255));
}

// A new window is white wherever its first paint leaves it, and no white is laid under what that paint covers.
TEST(CorePaint, FirstPaintCoversWhatItDrawsWithoutAWhiteFillFirst) {
  MessageLog log;
  HWND top = log.Create("top", WS_OVERLAPPED, {0, 0, 100, 80});
  cairo_surface_t* surface = FindWindowRecord(top)->surface.get();
  EXPECT_EQ(OwedWhite(surface), Region(RECT{0, 0, 100, 80}));
  Region owed_after_erase;
  log.On(top, WM_ERASEBKGND, [surface, &owed_after_erase](HWND, WPARAM wParam, LPARAM) {
    const RECT left{0, 0, 50, 80};
    FillRect(reinterpret_cast<HDC>(wParam), &left, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    owed_after_erase = OwedWhite(surface);
    return LRESULT{1};
  });
  ShowWindow(top, SW_SHOW);
  PumpPending();
  EXPECT_EQ(owed_after_erase, Region(RECT{50, 0, 100, 80}));
  EXPECT_EQ(PixelOf(top, 49, 40), RGB(0, 0, 0));
  EXPECT_EQ(PixelOf(top, 50, 40), RGB(255, 255, 255));
}

TEST(CorePaint, AGrownWindowKeepsItsPixelsAndIsWhiteInTheNewPart) {
  MessageLog log;
  HWND top = log.Create("top", kTop, {0, 0, 40, 30});
  bool first = true;
  log.On(top, WM_ERASEBKGND, [](HWND, WPARAM, LPARAM) { return LRESULT{1}; });
  log.On(top, WM_PAINT, [&first](HWND window, WPARAM, LPARAM) {
    PAINTSTRUCT paint;
    BeginPaint(window, &paint);
    const RECT all{0, 0, 40, 30};
    if (std::exchange(first, false)) FillRect(paint.hdc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EndPaint(window, &paint);
    return LRESULT{0};
  });
  PumpPending();
  SetWindowPos(top, nullptr, 0, 0, 60, 50, SWP_NOMOVE | SWP_NOZORDER);
  PumpPending();
  EXPECT_EQ(PixelOf(top, 39, 29), RGB(0, 0, 0));
  EXPECT_EQ(PixelOf(top, 40, 10), RGB(255, 255, 255));
  EXPECT_EQ(PixelOf(top, 10, 30), RGB(255, 255, 255));
}

TEST(CorePaint, ScreenshotOfAnyWindow) {
  MessageLog log;
  HWND top = log.Create("top", kTop, {0, 0, 100, 80});
  HWND child = log.Create("child", kChild, {10, 10, 40, 30}, top, 1);
  PumpPending();
  TempDir dir;
  std::string error;
  ASSERT_TRUE(SaveWindowPng(child, dir.path() / "child.png", &error)) << error;
  SurfacePtr image = DecodePng(dir.Read("child.png"), &error);
  ASSERT_TRUE(image) << error;
  EXPECT_EQ(SurfaceWidth(image.get()), 30);
  EXPECT_EQ(SurfaceHeight(image.get()), 20);
  EXPECT_FALSE(SaveWindowPng(nullptr, dir.path() / "none.png", &error));
}

}  // namespace
