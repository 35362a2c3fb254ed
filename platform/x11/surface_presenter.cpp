#include "platform/x11/surface_presenter.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

namespace {

// More rectangles than this go as their bounding box: one request beats many small ones.
constexpr std::size_t kMostRects = 32;

RECT Clamp(const RECT& rect, int width, int height) {
  return {std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, width), std::min(rect.bottom, height)};
}

RECT Bounds(std::span<const RECT> rects) {
  RECT bounds = rects.front();
  for (const RECT& rect : rects) {
    bounds = {std::min(bounds.left, rect.left), std::min(bounds.top, rect.top), std::max(bounds.right, rect.right),
              std::max(bounds.bottom, rect.bottom)};
  }
  return bounds;
}

// An image over `data` laid out as the surface's pixels.
bool DescribeSurface(cairo_surface_t* surface, int depth, char* data, XImage* image) {
  image->width = cairo_image_surface_get_width(surface);
  image->height = cairo_image_surface_get_height(surface);
  image->format = ZPixmap;
  image->data = data;
  image->byte_order = std::endian::native == std::endian::little ? LSBFirst : MSBFirst;
  image->bitmap_unit = 32;
  image->bitmap_bit_order = image->byte_order;
  image->bitmap_pad = 32;
  image->depth = depth;
  image->bytes_per_line = cairo_image_surface_get_stride(surface);
  image->bits_per_pixel = 32;
  image->red_mask = 0xFF0000;
  image->green_mask = 0x00FF00;
  image->blue_mask = 0x0000FF;
  return XInitImage(image);
}

// The rectangles that go to the server: inside the surface, and as one box when there are many.
std::vector<RECT> RectsToPut(std::span<const RECT> rects, int width, int height) {
  std::vector<RECT> wanted;
  if (rects.size() > kMostRects) {
    wanted.push_back(Bounds(rects));
  } else {
    wanted.assign(rects.begin(), rects.end());
  }
  std::vector<RECT> kept;
  for (const RECT& rect : wanted) {
    RECT inside = Clamp(rect, width, height);
    if (inside.right > inside.left && inside.bottom > inside.top) kept.push_back(inside);
  }
  return kept;
}

void CopyRect(const unsigned char* from, char* to, int stride, const RECT& rect) {
  const std::size_t bytes = static_cast<std::size_t>(rect.right - rect.left) * 4;
  for (int y = rect.top; y < rect.bottom; ++y) {
    const std::size_t offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(stride) +
                               static_cast<std::size_t>(rect.left) * 4;
    std::memcpy(to + offset, from + offset, bytes);
  }
}

}  // namespace

SurfacePresenter::SurfacePresenter(const X11Connection& connection, X11Presentation presentation)
    : connection_(connection), shared_(presentation == X11Presentation::kSharedWhenLocal) {
  if (shared_) {
    // A first segment tells whether the server can share memory with us at all.
    segment_ = SharedSegment::Create(connection_.display(), 4096);
    shared_ = segment_ != nullptr;
    if (shared_) completion_type_ = XShmGetEventBase(connection_.display()) + ShmCompletion;
  }
}

bool SurfacePresenter::HandleEvent(const XEvent& event) {
  if (!shared_ || event.type != completion_type_) return false;
  put_pending_ = false;
  return true;
}

void SurfacePresenter::AwaitCompletion() {
  if (!put_pending_) return;
  Display* display = connection_.display();
  XEvent event;
  if (!XCheckTypedEvent(display, completion_type_, &event)) {
    // Once the server has answered a round trip it has handled the put: its completion is queued by then,
    // or the put failed and none will come.
    XSync(display, False);
    XCheckTypedEvent(display, completion_type_, &event);
  }
  put_pending_ = false;
}

SharedSegment* SurfacePresenter::FreeSegment(std::size_t bytes) {
  if (!shared_) return nullptr;
  AwaitCompletion();
  if (segment_->size() < bytes) {
    segment_.reset();
    segment_ = SharedSegment::Create(connection_.display(), bytes);
    shared_ = segment_ != nullptr;
  }
  return segment_.get();
}

void SurfacePresenter::Put(XWindow window, GC gc, cairo_surface_t* surface, std::span<const RECT> rects) {
  if (!surface || rects.empty()) return;
  unsigned char* pixels = cairo_image_surface_get_data(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  if (!pixels || width <= 0 || height <= 0) return;
  const std::vector<RECT> boxes = RectsToPut(rects, width, height);
  if (boxes.empty()) return;

  Display* display = connection_.display();
  XImage image{};
  const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
  SharedSegment* segment = stride == width * 4 ? FreeSegment(bytes) : nullptr;  // the server assumes no padding
  if (segment) {
    if (!DescribeSurface(surface, connection_.depth(), segment->data(), &image)) return;
    image.obdata = reinterpret_cast<char*>(segment->info());
    for (const RECT& rect : boxes) CopyRect(pixels, segment->data(), stride, rect);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      const RECT& rect = boxes[i];
      // Only the last put asks for its completion: the server handles them in order.
      const bool last = i + 1 == boxes.size();
      XShmPutImage(display, window, gc, &image, rect.left, rect.top, rect.left, rect.top,
                   static_cast<unsigned>(rect.right - rect.left), static_cast<unsigned>(rect.bottom - rect.top),
                   last ? True : False);
    }
    put_pending_ = true;
    return;
  }
  if (!DescribeSurface(surface, connection_.depth(), reinterpret_cast<char*>(pixels), &image)) return;
  for (const RECT& rect : boxes) {
    XPutImage(display, window, gc, &image, rect.left, rect.top, rect.left, rect.top,
              static_cast<unsigned>(rect.right - rect.left), static_cast<unsigned>(rect.bottom - rect.top));
  }
}
