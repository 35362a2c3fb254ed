// The paint cycle. Every top-level window keeps its pixels in its own surface; children draw into their
// top-level window's surface. An update region collects what must be redrawn; WM_PAINT comes when the queue
// holds nothing else, parents before children, siblings in z-order.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/core/window_class.h"
#include "platform/gdi/region.h"

struct PAINTSTRUCT {
  HDC hdc = nullptr;
  BOOL fErase = FALSE;  // WM_ERASEBKGND was due and not answered non-zero
  RECT rcPaint;
};

// Adds the rectangle (client coordinates; null: the whole client area) to the update region, and to the
// children's it covers unless the window has WS_CLIPCHILDREN. `erase` makes BeginPaint erase first.
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL erase);
BOOL InvalidateRgn(HWND window, const Region* region, BOOL erase);
BOOL ValidateRect(HWND window, const RECT* rect);
// Whether anything is due; `rect` receives the bounds of the update region.
BOOL GetUpdateRect(HWND window, RECT* rect, BOOL erase);
// Copies the update region; returns whether it is not empty.
BOOL GetUpdateRgn(HWND window, Region* region, BOOL erase);

// Sends WM_ERASEBKGND when the region was invalidated with erase, validates the region and returns a DC
// clipped to it. Invalidations made while painting survive into the next WM_PAINT.
HDC BeginPaint(HWND window, PAINTSTRUCT* paint);
// How many BeginPaint calls of the run had pixels to paint (benchmarks check that they measure painting).
std::uint64_t PaintCallCount();
BOOL EndPaint(HWND window, const PAINTSTRUCT* paint);
// A DC on the client area (GetDC) or the whole window (GetWindowDC), clipped to what is visible.
HDC GetDC(HWND window);
HDC GetWindowDC(HWND window);
int ReleaseDC(HWND window, HDC dc);
// Paints the window and its children at once when something is due.
BOOL UpdateWindow(HWND window);

constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_FRAME = 0x0400;
constexpr UINT RDW_ALLCHILDREN = 0x0080;
constexpr UINT RDW_UPDATENOW = 0x0100;
BOOL RedrawWindow(HWND window, const RECT* rect, const Region* region, UINT flags);

// The top-level window's surface (its whole window rectangle), or null.
cairo_surface_t* GetWindowSurface(HWND top_level);

// Internal to the core.
// The next window whose WM_PAINT is due (not being painted already), parents first; null when none.
HWND NextWindowToPaint(HWND within);
// Hands the surfaces' changed pixels to the backend.
void PresentDirtySurfaces();
// A background brush as classes and colour requests give it (a system colour index + 1 or a brush).
HBRUSH ResolveBrush(HBRUSH brush);
// Marks the area of `window` (its whole window rectangle, in parent coordinates for a child) in the parent or
// the windows below, after it was hidden, moved or destroyed.
void InvalidateUncovered(HWND window, const RECT& old_rect_on_screen);
void AllocateSurface(HWND top_level);
void ResizeSurface(HWND top_level);
// Delivers WM_PAINT (after WM_NCPAINT when the frame is due); a handler that painted nothing leaves nothing due.
void DispatchPaint(HWND window);
