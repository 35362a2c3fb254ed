#include "platform/core/paint.h"

#include <atomic>
#include <unordered_map>

#include "platform/core/backend.h"
#include "platform/core/message.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/core/window.h"
#include "platform/core/window_state.h"
#include "platform/core/window_store.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface_white.h"

namespace {

// What a window DC painted into, to be presented when it is released.
struct DcTarget {
  HWND top;
  Region clip;  // surface pixels
};

std::unordered_map<HDC, DcTarget>& LiveDcs() {
  static std::unordered_map<HDC, DcTarget> dcs;
  return dcs;
}

cairo_surface_t* ScratchSurface() {
  static SurfacePtr scratch = CreateImageSurface(1, 1);
  return scratch.get();
}

bool HasFrame(const Window& window) {
  return window.client != RECT{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
}

// Window rectangle of `window` in its top-level surface.
RECT WindowRectInSurface(const Window& window) { return WindowRectAround(window, ClientOriginInSurface(window)); }

RECT ClientRectInSurface(const Window& window) {
  POINT origin = ClientOriginInSurface(window);
  RECT client = ClientRectLocal(window);
  OffsetRect(&client, origin.x, origin.y);
  return client;
}

// The pixels of the window (or its client area) that drawing may reach, in surface coordinates.
Region VisibleRegion(const Window& window, bool client_only) {
  Region region(client_only ? ClientRectInSurface(window) : WindowRectInSurface(window));
  const Window* current = &window;
  while (!IsTopLevel(*current)) {
    if (!(current->style & WS_VISIBLE)) return Region();
    const Window* parent = FindWindowRecord(current->parent);
    if (!parent) return Region();
    region.Intersect(ClientRectInSurface(*parent));
    if (current->style & WS_CLIPSIBLINGS) {
      for (HWND sibling : parent->children) {
        if (sibling == current->handle) break;
        const Window* above = FindWindowRecord(sibling);
        if (above && (above->style & WS_VISIBLE)) region.Subtract(WindowRectInSurface(*above));
      }
    }
    current = parent;
  }
  if (window.style & WS_CLIPCHILDREN) {
    for (HWND child : window.children) {
      const Window* record = FindWindowRecord(child);
      if (record && (record->style & WS_VISIBLE)) region.Subtract(WindowRectInSurface(*record));
    }
  }
  return region;
}

HDC MakeDc(const Window& window, bool client_only, Region clip) {
  Window* top = TopLevelOf(FindWindowRecord(window.handle));
  cairo_surface_t* surface = top && top->surface ? top->surface.get() : ScratchSurface();
  if (surface == ScratchSurface()) clip.Clear();
  RECT area = client_only ? ClientRectInSurface(window) : WindowRectInSurface(window);
  HDC dc = CreateSurfaceDC(surface, {area.left, area.top}, clip);
  if (dc && top) LiveDcs()[dc] = DcTarget{top->handle, std::move(clip)};
  return dc;
}

void SetUpdateFlags(Window& window, bool erase) {
  if (erase) window.erase_pending = true;
}

// Adds `region` (client coordinates of `window`) to its update region and, unless clipped, its children's.
void InvalidateInside(Window& window, Region region, bool erase, bool all_children) {
  if (!IsVisibleOnScreen(window)) return;
  region.Intersect(ClientRectLocal(window));
  if (region.Empty()) return;
  window.update.Union(region);
  SetUpdateFlags(window, erase);
  if ((window.style & WS_CLIPCHILDREN) && !all_children) return;
  for (HWND child : window.children) {
    Window* record = FindWindowRecord(child);
    if (!record || !(record->style & WS_VISIBLE) || !region.Intersects(record->rect)) continue;
    if (HasFrame(*record)) record->frame_pending = true;
    Region inside = region;
    inside.Offset(-(record->rect.left + record->client.left), -(record->rect.top + record->client.top));
    InvalidateInside(*record, std::move(inside), erase, all_children);
  }
}

bool PaintDue(const Window& window) { return !window.update.Empty() || window.frame_pending; }

HWND FindDue(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window || !(window->style & WS_VISIBLE)) return nullptr;
  if (PaintDue(*window) && !window->in_paint) return handle;
  for (HWND child : window->children) {
    if (HWND due = FindDue(child)) return due;
  }
  return nullptr;
}

}  // namespace

BOOL InvalidateRgn(HWND handle, const Region* region, BOOL erase) {
  Window* window = FindWindowRecord(handle);
  if (!window) return FALSE;
  InvalidateInside(*window, region ? *region : Region(ClientRectLocal(*window)), erase, false);
  return TRUE;
}

BOOL InvalidateRect(HWND handle, const RECT* rect, BOOL erase) {
  Window* window = FindWindowRecord(handle);
  if (!window) return FALSE;
  Region region(rect ? *rect : ClientRectLocal(*window));
  return InvalidateRgn(handle, &region, erase);
}

BOOL ValidateRect(HWND handle, const RECT* rect) {
  Window* window = FindWindowRecord(handle);
  if (!window) return FALSE;
  if (rect) {
    window->update.Subtract(*rect);
  } else {
    window->update.Clear();
    window->validated = true;
  }
  if (window->update.Empty()) window->erase_pending = false;
  return TRUE;
}

BOOL GetUpdateRect(HWND handle, RECT* rect, BOOL) {
  Window* window = FindWindowRecord(handle);
  if (!window) return FALSE;
  if (rect) *rect = window->update.Bounds();
  return window->update.Empty() ? FALSE : TRUE;
}

BOOL GetUpdateRgn(HWND handle, Region* region, BOOL) {
  Window* window = FindWindowRecord(handle);
  if (!window) return FALSE;
  if (region) *region = window->update;
  return window->update.Empty() ? FALSE : TRUE;
}

namespace {

std::atomic<std::uint64_t>& PaintCalls() {
  static std::atomic<std::uint64_t> calls{0};
  return calls;
}

}  // namespace

std::uint64_t PaintCallCount() { return PaintCalls().load(); }

HDC BeginPaint(HWND handle, PAINTSTRUCT* paint) {
  Window* window = FindWindowRecord(handle);
  if (!window || !paint) return nullptr;
  window->validated = true;
  Region update = std::move(window->update);
  window->update.Clear();
  bool erase = window->erase_pending;
  window->erase_pending = false;
  POINT origin = ClientOriginInSurface(*window);
  Region clip = update;
  clip.Offset(origin.x, origin.y);
  clip.Intersect(VisibleRegion(*window, true));
  if (!clip.Empty()) ++PaintCalls();
  paint->hdc = MakeDc(*window, true, std::move(clip));
  paint->rcPaint = update.Bounds();
  paint->fErase = FALSE;
  if (erase) paint->fErase = SendMessage(handle, WM_ERASEBKGND, reinterpret_cast<WPARAM>(paint->hdc), 0) ? FALSE : TRUE;
  return paint->hdc;
}

BOOL EndPaint(HWND handle, const PAINTSTRUCT* paint) {
  if (!paint) return FALSE;
  ReleaseDC(handle, paint->hdc);
  return TRUE;
}

HDC GetDC(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window) return nullptr;
  return MakeDc(*window, true, VisibleRegion(*window, true));
}

HDC GetWindowDC(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window) return nullptr;
  return MakeDc(*window, false, VisibleRegion(*window, false));
}

int ReleaseDC(HWND, HDC dc) {
  auto it = LiveDcs().find(dc);
  if (it == LiveDcs().end()) return 0;
  if (Window* top = FindWindowRecord(it->second.top)) top->dirty.Union(it->second.clip);
  LiveDcs().erase(it);
  DeleteDC(dc);
  return 1;
}

void DispatchPaint(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window || window->in_paint) return;
  if (window->frame_pending) {
    window->frame_pending = false;
    SendMessage(handle, WM_NCPAINT, 1, 0);
    window = FindWindowRecord(handle);
    if (!window || window->update.Empty()) return;
  }
  window->in_paint = true;
  window->validated = false;
  SendMessage(handle, WM_PAINT, 0, 0);
  window = FindWindowRecord(handle);
  if (!window) return;
  window->in_paint = false;
  if (!window->validated) {
    // A handler that never began painting would be asked again forever.
    window->update.Clear();
    window->erase_pending = false;
  }
}

BOOL UpdateWindow(HWND handle) {
  if (!IsWindow(handle)) return FALSE;
  while (HWND due = FindDue(handle)) DispatchPaint(due);
  PresentDirtySurfaces();
  return TRUE;
}

BOOL RedrawWindow(HWND handle, const RECT* rect, const Region* region, UINT flags) {
  Window* window = FindWindowRecord(handle);
  if (!window) return FALSE;
  if (flags & RDW_INVALIDATE) {
    Region area = region ? *region : Region(rect ? *rect : ClientRectLocal(*window));
    if ((flags & RDW_FRAME) && HasFrame(*window) && IsVisibleOnScreen(*window)) window->frame_pending = true;
    InvalidateInside(*window, std::move(area), flags & RDW_ERASE, flags & RDW_ALLCHILDREN);
  }
  if (flags & RDW_VALIDATE) ValidateRect(handle, rect);
  if (flags & RDW_UPDATENOW) UpdateWindow(handle);
  return TRUE;
}

cairo_surface_t* GetWindowSurface(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window || !window->surface) return nullptr;
  PayAllWhite(window->surface.get());
  return window->surface.get();
}

HWND NextWindowToPaint(HWND within) {
  if (within) return FindDue(within);
  for (HWND top : WindowStore::Get().top_levels()) {
    if (HWND due = FindDue(top)) return due;
  }
  return nullptr;
}

void PresentDirtySurfaces() {
  for (HWND top : WindowStore::Get().top_levels()) {
    Window* window = FindWindowRecord(top);
    if (!window || window->dirty.Empty() || !window->surface) continue;
    PayWhite(window->surface.get(), window->dirty);
    cairo_surface_flush(window->surface.get());
    CurrentBackend().Present(top, window->surface.get(), window->dirty);
    window->dirty.Clear();
  }
}

HBRUSH ResolveBrush(HBRUSH brush) {
  auto value = reinterpret_cast<std::uintptr_t>(brush);
  if (value >= 1 && value <= static_cast<std::uintptr_t>(COLOR_INFOBK) + 1) {
    return GetSysColorBrush(static_cast<int>(value) - 1);
  }
  return brush;
}

void InvalidateUncovered(HWND handle, const RECT& old_screen) {
  Window* window = FindWindowRecord(handle);
  if (!window || IsTopLevel(*window)) return;
  Window* parent = FindWindowRecord(window->parent);
  if (!parent) return;
  RECT area = old_screen;
  MapWindowPoints(nullptr, parent->handle, &area);
  InvalidateInside(*parent, Region(area), true, true);
}

void AllocateSurface(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window) return;
  window->surface = CreateImageSurface(window->rect.right - window->rect.left, window->rect.bottom - window->rect.top);
  // White until painted: classes without a background brush leave their pixels as they are.
  OweWhite(window->surface.get());
}

void ResizeSurface(HWND handle) {
  Window* window = FindWindowRecord(handle);
  if (!window) return;
  SurfacePtr old = std::move(window->surface);
  AllocateSurface(handle);
  if (!old || !window->surface) return;
  // The pixels the old surface holds carry over; what it still owed stays owed.
  Region kept(RECT{0, 0, SurfaceWidth(old.get()), SurfaceHeight(old.get())});
  kept.Subtract(OwedWhite(old.get()));
  if (kept.Empty()) return;
  CoverWhite(window->surface.get(), kept);
  cairo_t* cr = cairo_create(window->surface.get());
  for (const RECT& r : kept.Rects()) cairo_rectangle(cr, r.left, r.top, r.right - r.left, r.bottom - r.top);
  cairo_clip(cr);
  cairo_set_source_surface(cr, old.get(), 0, 0);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
}
