/*
 * Keeps every drawing object in a registry of live addresses. The GdiObject constructor inserts
 * the object and counts it unless it is stock; the destructor calls the deleted hook, then removes
 * and uncounts it. Handle lookups only test membership, so a handle is never dereferenced before
 * it is found live, and the typed lookups then check Type() before downcasting.
 */
#include "platform/gdi/gdi_object.h"

#include <algorithm>
#include <unordered_set>

#include "platform/gdi/font_face.h"

namespace {

std::unordered_set<GdiObject*>& LiveObjects() {
  // Allocated and never freed, so the registry still exists when objects are destroyed during
  // program exit.
  static auto* live = new std::unordered_set<GdiObject*>;
  return *live;
}

std::size_t& NonStockCount() {
  static std::size_t count = 0;
  return count;
}

GdiObjectDeletedHook& DeletedHook() {
  static GdiObjectDeletedHook hook = nullptr;
  return hook;
}

template <typename T>
T* LookupAs(HGDIOBJ handle, DWORD type) {
  GdiObject* object = LookupGdiObject(handle);
  // Type() is checked before the static_cast, so a pen handle passed to LookupBrush gives null
  // rather than a wrong cast.
  return object && object->Type() == type ? static_cast<T*>(object) : nullptr;
}

}  // namespace

GdiObject::GdiObject(bool stock) : stock_(stock) {
  LiveObjects().insert(this);
  if (!stock_) ++NonStockCount();
}

GdiObject::~GdiObject() {
  // The hook runs before the object leaves the registry, so it can still be looked up from inside
  // the hook; the derived members are already destroyed at this point.
  if (DeletedHook()) DeletedHook()(this);
  LiveObjects().erase(this);
  if (!stock_) --NonStockCount();
}

PenObject::PenObject(int style, int width, COLORREF color, bool stock)
    : GdiObject(stock), style_(style), width_(std::max(width, 1)), color_(color) {}

BrushObject::BrushObject(UINT style, COLORREF color, bool stock) : GdiObject(stock), style_(style), color_(color) {}

FontObject::FontObject(const LOGFONT& logFont, std::shared_ptr<const FontFace> face, bool stock)
    : GdiObject(stock), logFont_(logFont), face_(std::move(face)) {}

BitmapObject::BitmapObject(SurfacePtr pixels, bool stock) : GdiObject(stock), pixels_(std::move(pixels)) {}

int BitmapObject::Width() const { return SurfaceWidth(pixels_.get()); }
int BitmapObject::Height() const { return SurfaceHeight(pixels_.get()); }

GdiObject* LookupGdiObject(HGDIOBJ handle) {
  if (!handle) return nullptr;
  // Only membership is tested; the handle is not dereferenced to decide.
  return LiveObjects().count(handle) ? handle : nullptr;
}

PenObject* LookupPen(HGDIOBJ handle) { return LookupAs<PenObject>(handle, OBJ_PEN); }
BrushObject* LookupBrush(HGDIOBJ handle) { return LookupAs<BrushObject>(handle, OBJ_BRUSH); }
FontObject* LookupFont(HGDIOBJ handle) { return LookupAs<FontObject>(handle, OBJ_FONT); }
BitmapObject* LookupBitmap(HGDIOBJ handle) { return LookupAs<BitmapObject>(handle, OBJ_BITMAP); }

// Stock objects are never counted, as they are made once and kept.
std::size_t GdiObjectCount() { return NonStockCount(); }

void SetGdiObjectDeletedHook(GdiObjectDeletedHook hook) { DeletedHook() = hook; }
