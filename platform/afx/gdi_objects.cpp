/*
 * Keeps two maps from handle to wrapper: `attached` holds owning wrappers registered by Attach,
 * and `temporary` holds wrappers that FromHandle makes on demand and the map owns. The Create
 * functions each make a handle and Attach it, and DeleteObject detaches a handle before deleting
 * it. The first use of the maps installs a hook that drops map entries when an object is deleted.
 * The class of a temporary wrapper follows the object's type.
 */
#include "platform/afx/gdi_objects.h"

#include <memory>

#include "platform/afx/dc.h"
#include "platform/afx/wrapper_maps.h"
#include "platform/gdi/objects.h"
#include "platform/resources/bitmap_resources.h"

namespace {

using ObjectMaps = WrapperMaps<HGDIOBJ, CGdiObject>;

// Declared before Maps, because Maps installs it as the deletion hook.
void ForgetObject(HGDIOBJ object);

// Wrappers of each handle; both kinds are dropped when the object itself is deleted.
ObjectMaps& Maps() {
  // The lambda runs once, on the first call, installing the hook before the maps are first
  // returned. The maps are never freed, so they stay usable during static destruction.
  static auto* maps = [] {
    SetGdiObjectDeletedHook(ForgetObject);
    return new ObjectMaps;
  }();
  return *maps;
}

void ForgetObject(HGDIOBJ object) { Maps().Forget(object, &CGdiObject::m_hObject); }

std::unique_ptr<CGdiObject> MakeWrapper(HGDIOBJ object) {
  // Only pens, brushes, fonts and bitmaps get a temporary wrapper; any other type gives null.
  switch (GetObjectType(object)) {
    case OBJ_PEN: return std::make_unique<CPen>();
    case OBJ_BRUSH: return std::make_unique<CBrush>();
    case OBJ_FONT: return std::make_unique<CFont>();
    case OBJ_BITMAP: return std::make_unique<CBitmap>();
    default: return nullptr;
  }
}

// The wrapper's class follows the object's type: asking for another class gives null.
template <typename T>
T* WrapperOf(HGDIOBJ object) {
  // An unknown handle gives null, and nothing is added to the maps.
  if (!LookupGdiObject(object)) return nullptr;
  ObjectMaps& maps = Maps();
  // An attached wrapper of another class falls through to a temporary one. FromHandle<CPen> on a
  // brush builds a temporary CBrush; the cast to CPen then fails and gives null, while the CBrush
  // stays in the map.
  if (auto it = maps.attached.find(object); it != maps.attached.end())
    if (auto* typed = dynamic_cast<T*>(it->second)) return typed;
  // The lookup inserts an empty slot, which is erased on failure, so the map never keeps a null
  // wrapper.
  auto& temporary = maps.temporary[object];
  if (!temporary) {
    temporary = MakeWrapper(object);
    if (!temporary) {
      maps.temporary.erase(object);
      return nullptr;
    }
    temporary->m_hObject = object;
  }
  // CGdiObject::FromHandle succeeds whenever a wrapper exists or can be made, because every
  // wrapper class derives from it.
  return dynamic_cast<T*>(temporary.get());
}

}  // namespace

CGdiObject::~CGdiObject() {
  // The handle is deleted only when this object is its registered attached wrapper; temporary and
  // detached wrappers leave it alone.
  if (m_hObject && Maps().attached.count(m_hObject) && Maps().attached[m_hObject] == this) DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object) {
  // A handle has at most one owner: Attach fails when this wrapper already holds a handle, when
  // the handle is not live, or when another wrapper is attached to it.
  if (m_hObject || !LookupGdiObject(object) || Maps().attached.count(object)) return FALSE;
  m_hObject = object;
  Maps().attached[object] = this;
  return TRUE;
}

HGDIOBJ CGdiObject::Detach() {
  HGDIOBJ object = m_hObject;
  if (object) {
    // The entry is erased only when it belongs to this wrapper, so detaching a temporary wrapper
    // leaves the attached wrapper registered.
    if (auto it = Maps().attached.find(object); it != Maps().attached.end() && it->second == this)
      Maps().attached.erase(it);
  }
  m_hObject = nullptr;
  return object;
}

BOOL CGdiObject::DeleteObject() {
  if (!m_hObject) return FALSE;
  // This wrapper may be a temporary one that the deletion frees: nothing touches it afterwards.
  return ::DeleteObject(Detach());
}

BOOL CGdiObject::CreateStockObject(int id) {
  if (m_hObject) return FALSE;
  return Attach(::GetStockObject(id));
}

BOOL CGdiObject::UnrealizeObject() { return ::UnrealizeObject(m_hObject); }

int CGdiObject::GetObject(int size, void* buffer) const { return ::GetObject(m_hObject, size, buffer); }

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object) { return WrapperOf<CGdiObject>(object); }

// The result is dropped; m_hObject stays null when creation fails.
CPen::CPen(int style, int width, COLORREF color) { CreatePen(style, width, color); }

BOOL CPen::CreatePen(int style, int width, COLORREF color) {
  if (m_hObject) return FALSE;
  // The Create functions fail when a handle is already held, and a failed creation's result is
  // then rejected by Attach's liveness check.
  return Attach(::CreatePen(style, width, color));
}

CPen* CPen::FromHandle(HPEN pen) { return WrapperOf<CPen>(pen); }

CBrush::CBrush(COLORREF color) { CreateSolidBrush(color); }

BOOL CBrush::CreateSolidBrush(COLORREF color) {
  if (m_hObject) return FALSE;
  return Attach(::CreateSolidBrush(color));
}

CBrush* CBrush::FromHandle(HBRUSH brush) { return WrapperOf<CBrush>(brush); }

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight, BYTE italic,
                       BYTE underline, BYTE strikeOut, BYTE charSet, BYTE outPrecision, BYTE clipPrecision,
                       BYTE quality, BYTE pitchAndFamily, const char* faceName) {
  if (m_hObject) return FALSE;
  return Attach(::CreateFont(height, width, escapement, orientation, weight, italic, underline, strikeOut, charSet,
                             outPrecision, clipPrecision, quality, pitchAndFamily, faceName));
}

BOOL CFont::CreateFontIndirect(const LOGFONT* logFont) {
  if (m_hObject) return FALSE;
  return Attach(::CreateFontIndirect(logFont));
}

// Returns the byte count from GetObject, read into a LOGFONT-sized buffer.
int CFont::GetLogFont(LOGFONT* logFont) const { return ::GetObject(m_hObject, sizeof(LOGFONT), logFont); }

CFont* CFont::FromHandle(HFONT font) { return WrapperOf<CFont>(font); }

BOOL CBitmap::LoadBitmap(std::string_view resourceName) {
  if (m_hObject) return FALSE;
  return Attach(::LoadBitmap(resourceName));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height) {
  // A null device context fails before anything is created.
  if (m_hObject || !dc) return FALSE;
  return Attach(::CreateCompatibleBitmap(dc->m_hDC, width, height));
}

int CBitmap::GetBitmap(BITMAP* bitmap) const { return ::GetObject(m_hObject, sizeof(BITMAP), bitmap); }

CBitmap* CBitmap::FromHandle(HBITMAP bitmap) { return WrapperOf<CBitmap>(bitmap); }
