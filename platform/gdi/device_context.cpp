#include "platform/gdi/device_context.h"

#include <unordered_set>

#include "platform/gdi/gdi_object.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/painter.h"
#include "platform/gdi/pixel_painter.h"
#include "platform/gdi/print_job.h"
#include "platform/gdi/surface.h"

namespace {

std::unordered_set<DeviceContext*>& LiveDCs() {
  static auto* live = new std::unordered_set<DeviceContext*>;
  return *live;
}

DeviceContextDeletedHook& DeletedHook() {
  static DeviceContextDeletedHook hook = nullptr;
  return hook;
}

// What a memory DC holds before a bitmap is selected.
HBITMAP DefaultBitmap() {
  static BitmapObject* bitmap = new BitmapObject(CreateImageSurface(1, 1), true);
  return bitmap;
}

Region SurfaceArea(cairo_surface_t* surface) {
  return Region(RECT{0, 0, SurfaceWidth(surface), SurfaceHeight(surface)});
}

}  // namespace

DeviceContext::DeviceContext(Kind kind, std::unique_ptr<Painter> painter, POINT origin, Region baseClip,
                             DeviceCaps caps)
    : kind_(kind), painter_(std::move(painter)), origin_(origin), baseClip_(std::move(baseClip)), caps_(caps) {
  LiveDCs().insert(this);
  SetSelection(state_.pen, GetStockObject(BLACK_PEN));
  SetSelection(state_.brush, GetStockObject(WHITE_BRUSH));
  SetSelection(state_.font, GetStockObject(SYSTEM_FONT));
  if (kind_ == Kind::Memory) SetSelection(state_.bitmap, DefaultBitmap());
  UpdateClip();
}

DeviceContext::~DeviceContext() {
  if (DeletedHook()) DeletedHook()(this);
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(state_.pen), static_cast<HGDIOBJ>(state_.brush),
                         static_cast<HGDIOBJ>(state_.font), static_cast<HGDIOBJ>(state_.bitmap)})
    if (GdiObject* live = LookupGdiObject(object)) live->RemoveSelection();
  LiveDCs().erase(this);
}

cairo_surface_t* DeviceContext::Surface() { return painter_->Surface(); }

void DeviceContext::Retarget(std::unique_ptr<Painter> painter, Region baseClip) {
  painter_ = std::move(painter);
  baseClip_ = std::move(baseClip);
  UpdateClip();
}

RECT DeviceContext::ToDevice(const RECT& r) const {
  return {r.left + origin_.x, r.top + origin_.y, r.right + origin_.x, r.bottom + origin_.y};
}

RECT DeviceContext::ToLogical(const RECT& r) const {
  return {r.left - origin_.x, r.top - origin_.y, r.right - origin_.x, r.bottom - origin_.y};
}

void DeviceContext::SetUserClip(const Region* deviceRegion) {
  state_.userClipSet = deviceRegion != nullptr;
  state_.userClip = deviceRegion ? *deviceRegion : Region();
  UpdateClip();
}

void DeviceContext::UpdateClip() {
  clip_ = baseClip_;
  if (state_.userClipSet) clip_.Intersect(state_.userClip);
}

template <typename T>
void DeviceContext::SetSelection(T*& slot, GdiObject* object) {
  if (GdiObject* old = LookupGdiObject(slot)) old->RemoveSelection();
  slot = static_cast<T*>(object);
  if (object) object->AddSelection();
}

HGDIOBJ DeviceContext::Select(HGDIOBJ handle) {
  GdiObject* object = LookupGdiObject(handle);
  if (!object) return nullptr;
  HGDIOBJ previous = nullptr;
  switch (object->Type()) {
    case OBJ_PEN:
      previous = state_.pen;
      SetSelection(state_.pen, object);
      break;
    case OBJ_BRUSH:
      previous = state_.brush;
      SetSelection(state_.brush, object);
      break;
    case OBJ_FONT:
      previous = state_.font;
      SetSelection(state_.font, object);
      break;
    case OBJ_BITMAP: {
      auto* bitmap = static_cast<BitmapObject*>(object);
      if (kind_ != Kind::Memory) return nullptr;
      if (bitmap != state_.bitmap && bitmap->SelectionCount() > 0) return nullptr;
      previous = state_.bitmap;
      SetSelection(state_.bitmap, object);
      Retarget(std::make_unique<PixelPainter>(bitmap->Pixels()), SurfaceArea(bitmap->Pixels()));
      caps_.horzRes = bitmap->Width();
      caps_.vertRes = bitmap->Height();
      break;
    }
    default:
      return nullptr;
  }
  return previous;
}

int DeviceContext::Save() {
  saved_.push_back(state_);
  return static_cast<int>(saved_.size());
}

bool DeviceContext::Restore(int level) {
  const int count = static_cast<int>(saved_.size());
  const int target = level < 0 ? count + level + 1 : level;
  if (target < 1 || target > count) return false;
  DcState restored = saved_[target - 1];
  saved_.resize(target - 1);
  ApplyState(restored);
  return true;
}

void DeviceContext::ApplyState(const DcState& saved) {
  // Objects deleted since the save fall back to what is selected now.
  for (HGDIOBJ object : {static_cast<HGDIOBJ>(saved.pen), static_cast<HGDIOBJ>(saved.brush),
                         static_cast<HGDIOBJ>(saved.font), static_cast<HGDIOBJ>(saved.bitmap)})
    if (object) Select(object);
  const DcState selected = state_;
  state_ = saved;
  state_.pen = selected.pen;
  state_.brush = selected.brush;
  state_.font = selected.font;
  state_.bitmap = selected.bitmap;
  UpdateClip();
}

void DeviceContext::AttachJob(std::unique_ptr<PrintJob> job) { job_ = std::move(job); }

HDC CreateSurfaceDC(cairo_surface_t* surface, POINT origin, const Region& clip) {
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return nullptr;
  Region area = SurfaceArea(surface);
  area.Intersect(clip);
  return new DeviceContext(DeviceContext::Kind::Surface, std::make_unique<PixelPainter>(surface), origin,
                           std::move(area), ScreenCaps(SurfaceWidth(surface), SurfaceHeight(surface)));
}

HDC CreateCompatibleDC(HDC reference) {
  DeviceContext* ref = reference ? LookupDC(reference) : nullptr;
  if (reference && !ref) return nullptr;
  auto* bitmap = static_cast<BitmapObject*>(DefaultBitmap());
  DeviceCaps caps = ref ? ref->Caps() : ScreenCaps(1, 1);
  caps.technology = DT_RASDISPLAY;
  caps.horzRes = caps.vertRes = 1;
  return new DeviceContext(DeviceContext::Kind::Memory, std::make_unique<PixelPainter>(bitmap->Pixels()), POINT{},
                           SurfaceArea(bitmap->Pixels()), caps);
}

BOOL DeleteDC(HDC dc) {
  DeviceContext* live = LookupDC(dc);
  if (!live) return FALSE;
  delete live;
  return TRUE;
}

DeviceContext* LookupDC(HDC dc) { return dc && LiveDCs().count(dc) ? dc : nullptr; }

int SaveDC(HDC dc) {
  DeviceContext* live = LookupDC(dc);
  return live ? live->Save() : 0;
}

BOOL RestoreDC(HDC dc, int savedLevel) {
  DeviceContext* live = LookupDC(dc);
  return live && live->Restore(savedLevel) ? TRUE : FALSE;
}

void SetDeviceContextDeletedHook(DeviceContextDeletedHook hook) { DeletedHook() = hook; }
