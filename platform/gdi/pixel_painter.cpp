#include "platform/gdi/pixel_painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/rop.h"
#include "platform/gdi/surface.h"
#include "platform/gdi/surface_white.h"
#include "platform/gdi/text_render.h"

namespace {

RECT SpanBounds(const SpanList& spans) {
  RECT bounds{spans.front().left, spans.front().y, spans.front().right, spans.front().y + 1};
  for (const Span& span : spans) {
    bounds.left = std::min(bounds.left, static_cast<LONG>(span.left));
    bounds.right = std::max(bounds.right, static_cast<LONG>(span.right));
    bounds.top = std::min(bounds.top, static_cast<LONG>(span.y));
    bounds.bottom = std::max(bounds.bottom, static_cast<LONG>(span.y + 1));
  }
  return bounds;
}

// The pixels a text run can reach: its turned cell, with room for glyphs that reach past the cell.
RECT TextRunBounds(const TextRun& run) {
  const double angle = -run.angleDegrees * std::numbers::pi / 180.0;
  const double c = std::cos(angle), s = std::sin(angle);
  double left = 0, top = 0, right = 0, bottom = 0;
  bool first = true;
  for (const int x : {0, run.cellWidth}) {
    for (const int y : {0, run.cellHeight}) {
      const double cx = run.cellOffset.x + x, cy = run.cellOffset.y + y;
      const double px = run.reference.x + cx * c - cy * s, py = run.reference.y + cx * s + cy * c;
      left = first ? px : std::min(left, px);
      right = first ? px : std::max(right, px);
      top = first ? py : std::min(top, py);
      bottom = first ? py : std::max(bottom, py);
      first = false;
    }
  }
  const double margin = run.cellHeight + 2;
  return {static_cast<LONG>(std::floor(left - margin)), static_cast<LONG>(std::floor(top - margin)),
          static_cast<LONG>(std::ceil(right + margin)), static_cast<LONG>(std::ceil(bottom + margin))};
}

}  // namespace

PixelPainter::PixelPainter(cairo_surface_t* surface)
    : surface_(surface), width_(SurfaceWidth(surface)), height_(SurfaceHeight(surface)) {}

std::uint32_t* PixelPainter::Row(int y) {
  return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                          static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface_));
}

template <typename RunOp>
void PixelPainter::ForEachRun(const Region& clip, const SpanList& spans, RunOp op) {
  if (spans.empty()) return;
  if (OwesWhite(surface_)) PayWhite(surface_, clip, SpanBounds(spans));
  cairo_surface_flush(surface_);
  for (const Span& span : spans) {
    if (span.y < 0 || span.y >= height_) continue;
    std::uint32_t* row = Row(span.y);
    for (const RECT& c : clip.Rects()) {
      if (span.y < c.top || span.y >= c.bottom) continue;
      const int left = std::max({span.left, static_cast<int>(c.left), 0});
      const int right = std::min({span.right, static_cast<int>(c.right), width_});
      if (left < right) op(row, left, right, span.y);
    }
  }
  cairo_surface_mark_dirty(surface_);
}

template <typename Op>
void PixelPainter::ForEachPixel(const Region& clip, const SpanList& spans, Op op) {
  ForEachRun(clip, spans, [&op](std::uint32_t* row, int left, int right, int y) {
    for (int x = left; x < right; ++x) op(row[x], x, y);
  });
}

void PixelPainter::Fill(const Region& clip, const SpanList& spans, std::uint32_t pixel) {
  ForEachRun(clip, spans, [pixel](std::uint32_t* row, int left, int right, int) {
    std::fill(row + left, row + right, pixel);
  });
}

void PixelPainter::Paint(const Region& clip, const SpanList& spans, COLORREF color, int rop2) {
  if (rop2 == R2_NOP) return;
  const std::uint32_t pen = ColorToPixel(color);
  if (rop2 == R2_COPYPEN) {
    Fill(clip, spans, pen);
    return;
  }
  ForEachPixel(clip, spans, [pen, rop2](std::uint32_t& p, int, int) { p = ApplyRop2(rop2, pen, p & kPixelMask); });
}

void PixelPainter::Shape(const Region& clip, const SpanList& outline, const SpanList& interior, const PenSpec& pen,
                         const FillSpec& fill, int rop2) {
  if (fill.visible) Paint(clip, interior, fill.color, rop2);
  if (pen.visible) Paint(clip, outline, pen.color, rop2);
}

RECT PixelPainter::Reach(const Region& clip) const {
  return IntersectRects(clip.Bounds(), RECT{0, 0, width_, height_});
}

void PixelPainter::Line(const Region& clip, POINT from, POINT to, const PenSpec& pen, int rop2) {
  if (!pen.visible) return;
  SpanList spans;
  if (pen.width <= 1)
    RasterThinLine(from, to, Reach(clip), spans);
  else
    RasterWideLine(from, to, pen.width, Reach(clip), spans);
  Paint(clip, spans, pen.color, rop2);
}

void PixelPainter::Rectangle(const Region& clip, const RECT& rect, const PenSpec& pen, const FillSpec& fill,
                             int rop2) {
  SpanList outline, interior;
  RasterRectangle(rect, pen.visible ? pen.width : 0, Reach(clip), &outline, &interior);
  Shape(clip, outline, interior, pen, fill, rop2);
}

void PixelPainter::Ellipse(const Region& clip, const RECT& rect, const PenSpec& pen, const FillSpec& fill, int rop2) {
  SpanList outline, interior;
  RasterEllipse(rect, pen.visible ? pen.width : 0, Reach(clip), &outline, &interior);
  Shape(clip, outline, interior, pen, fill, rop2);
}

void PixelPainter::PatBlt(const Region& clip, const RECT& rect, COLORREF brush, DWORD rop3) {
  const RECT area = IntersectRects(rect, Reach(clip));
  SpanList spans;
  for (int y = area.top; y < area.bottom; ++y) spans.push_back({y, area.left, area.right});
  // An operation that ignores what is there overwrites owed white without laying it down first.
  if (!Rop3UsesDestination(rop3)) CoverWhite(surface_, clip, rect);
  const std::uint32_t pattern = ColorToPixel(brush);
  const BYTE table = Rop3Table(rop3);
  if (!Rop3UsesDestination(rop3)) {
    Fill(clip, spans, ApplyRop3(table, pattern, 0, 0));
    return;
  }
  ForEachPixel(clip, spans,
               [pattern, table](std::uint32_t& p, int, int) { p = ApplyRop3(table, pattern, 0, p & kPixelMask); });
}

COLORREF PixelPainter::SetPixel(const Region& clip, POINT point, COLORREF color) {
  if (!clip.Contains(point) || point.x < 0 || point.y < 0 || point.x >= width_ || point.y >= height_)
    return CLR_INVALID;
  WritePixel(surface_, point.x, point.y, color);
  return ReadPixel(surface_, point.x, point.y);
}

COLORREF PixelPainter::GetPixel(const Region& clip, POINT point) {
  if (!clip.Contains(point)) return CLR_INVALID;
  return ReadPixel(surface_, point.x, point.y);
}

void PixelPainter::InvertDottedFrame(const Region& clip, const RECT& rect) {
  if (rect.right <= rect.left || rect.bottom <= rect.top) return;
  SpanList frame;
  RasterRectangle(rect, 1, Reach(clip), &frame, nullptr);
  ForEachPixel(clip, frame, [](std::uint32_t& p, int x, int y) {
    if ((x + y) % 2 == 0) p = ~p & kPixelMask;
  });
}

void PixelPainter::Text(const Region& clip, const TextRun& run) {
  if (clip.Empty()) return;
  PayWhite(surface_, clip, TextRunBounds(run));
  cairo_t* cr = cairo_create(surface_);
  ClipToRegion(cr, clip);
  DrawTextRun(cr, run);
  cairo_destroy(cr);
}

namespace {

// The source pixels [first, last) that target pixel `i` covers when `fromSize` pixels shrink to `toSize`
// (one pixel, the nearest, when they do not shrink), cut to the source.
std::pair<int, int> Footprint(int i, int fromStart, int fromSize, int toSize, int limit) {
  int first, last;
  if (toSize < fromSize) {
    first = fromStart + static_cast<int>(static_cast<long long>(i) * fromSize / toSize);
    last = fromStart + static_cast<int>((static_cast<long long>(i) + 1) * fromSize / toSize);
  } else {
    first = fromStart + static_cast<int>((2LL * i + 1) * fromSize / (2LL * toSize));
    last = first + 1;
  }
  return {std::max(first, 0), std::min(std::max(last, first + 1), limit)};
}

}  // namespace

// A copy that shrinks averages the source pixels each target pixel covers, so a picture drawn smaller keeps
// its lines and edges instead of losing every other one.
void PixelPainter::ShrinkCopy(const Region& clip, const RECT& to, cairo_surface_t* source, const RECT& from) {
  const int toWidth = to.right - to.left, toHeight = to.bottom - to.top;
  const int fromWidth = from.right - from.left, fromHeight = from.bottom - from.top;
  const int sourceWidth = SurfaceWidth(source), sourceHeight = SurfaceHeight(source);
  const unsigned char* sourceData = cairo_image_surface_get_data(source);
  const int sourceStride = cairo_image_surface_get_stride(source);
  std::vector<std::pair<int, int>> columns(toWidth);
  for (int i = 0; i < toWidth; ++i) columns[i] = Footprint(i, from.left, fromWidth, toWidth, sourceWidth);
  for (const RECT& c : clip.Rects()) {
    const RECT area = IntersectRects(IntersectRects(c, to), RECT{0, 0, width_, height_});
    for (int y = area.top; y < area.bottom; ++y) {
      const auto [top, bottom] = Footprint(y - to.top, from.top, fromHeight, toHeight, sourceHeight);
      std::uint32_t* row = Row(y);
      for (int x = area.left; x < area.right; ++x) {
        const auto [left, right] = columns[x - to.left];
        std::uint32_t sum[3] = {0, 0, 0};
        std::uint32_t count = 0;
        for (int sy = top; sy < bottom; ++sy) {
          const auto* sourceRow =
              reinterpret_cast<const std::uint32_t*>(sourceData + static_cast<std::ptrdiff_t>(sy) * sourceStride);
          for (int sx = left; sx < right; ++sx, ++count)
            for (int channel = 0; channel < 3; ++channel) sum[channel] += (sourceRow[sx] >> (8 * channel)) & 0xFF;
        }
        if (count == 0) continue;
        std::uint32_t pixel = 0;
        for (int channel = 0; channel < 3; ++channel) pixel |= ((sum[channel] + count / 2) / count) << (8 * channel);
        row[x] = pixel;
      }
    }
  }
  cairo_surface_mark_dirty(surface_);
}

void PixelPainter::Blit(const Region& clip, const RECT& to, cairo_surface_t* source, const RECT& from, DWORD rop3,
                        COLORREF brush) {
  const int toWidth = to.right - to.left, toHeight = to.bottom - to.top;
  const int fromWidth = from.right - from.left, fromHeight = from.bottom - from.top;
  if (toWidth <= 0 || toHeight <= 0) return;
  if (!source || !Rop3UsesSource(rop3)) {
    PatBlt(clip, to, brush, rop3);
    return;
  }
  if (fromWidth <= 0 || fromHeight <= 0) return;
  // Copying within one surface reads from a snapshot, so overlapping areas come out right.
  SurfacePtr snapshot;
  if (source == surface_) {
    snapshot = CopyImageSurface(source);
    if (!snapshot) return;
    source = snapshot.get();
  }
  cairo_surface_flush(source);
  cairo_surface_flush(surface_);
  const int sourceWidth = SurfaceWidth(source), sourceHeight = SurfaceHeight(source);
  const unsigned char* sourceData = cairo_image_surface_get_data(source);
  const int sourceStride = cairo_image_surface_get_stride(source);
  // The nearest source column or row of a target one; -1 outside the source.
  auto nearest = [](int i, int fromStart, int fromSize, int toSize, int limit) {
    const int s = fromStart + static_cast<int>((2LL * i + 1) * fromSize / (2LL * toSize));
    return s >= 0 && s < limit ? s : -1;
  };
  std::vector<int> columns(toWidth);
  for (int i = 0; i < toWidth; ++i) columns[i] = nearest(i, from.left, fromWidth, toWidth, sourceWidth);
  const BYTE table = Rop3Table(rop3);
  const bool copy = table == Rop3Table(SRCCOPY);
  const bool wholeSource = from.left >= 0 && from.top >= 0 && from.right <= sourceWidth && from.bottom <= sourceHeight;
  if (wholeSource && !Rop3UsesDestination(rop3))
    CoverWhite(surface_, clip, to);
  else
    PayWhite(surface_, clip, to);
  if (copy && (toWidth < fromWidth || toHeight < fromHeight)) {
    ShrinkCopy(clip, to, source, from);
    return;
  }
  const bool unscaled = toWidth == fromWidth && from.left >= 0 && from.right <= sourceWidth;
  const std::uint32_t pattern = ColorToPixel(brush);
  for (const RECT& c : clip.Rects()) {
    const RECT area = IntersectRects(IntersectRects(c, to), RECT{0, 0, width_, height_});
    for (int y = area.top; y < area.bottom; ++y) {
      const int sy = nearest(y - to.top, from.top, fromHeight, toHeight, sourceHeight);
      if (sy < 0) continue;
      const auto* sourceRow =
          reinterpret_cast<const std::uint32_t*>(sourceData + static_cast<std::ptrdiff_t>(sy) * sourceStride);
      std::uint32_t* row = Row(y);
      if (copy && unscaled) {
        std::memcpy(row + area.left, sourceRow + from.left + (area.left - to.left),
                    sizeof(std::uint32_t) * static_cast<std::size_t>(area.right - area.left));
        continue;
      }
      for (int x = area.left; x < area.right; ++x) {
        const int sx = columns[x - to.left];
        if (sx < 0) continue;
        const std::uint32_t s = sourceRow[sx] & kPixelMask;
        row[x] = copy ? s : ApplyRop3(table, pattern, s, row[x] & kPixelMask);
      }
    }
  }
  cairo_surface_mark_dirty(surface_);
}
