/*
 * Implements the object calls on top of the live-object registry. The create functions allocate an
 * object, which registers itself, and hand back its address as the handle, or null when the
 * arguments or the font lookup fail. Stock objects are made lazily by GetStockObject, cached in a
 * static table for the run and marked stock, so DeleteObject leaves them alone. SelectObject
 * passes the object to the device context, and DeleteObject refuses an object while its selection
 * count is above zero. GetObject copies out a description struct with a size-query protocol.
 */
#include "platform/gdi/objects.h"

#include <array>
#include <cstring>
#include <string>

#include "platform/gdi/colors.h"
#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"

namespace {

GdiObject* MakeStockFont(const char* face, int height, int weight) {
  LOGFONT logFont;
  logFont.lfHeight = height;
  logFont.lfWeight = weight;
  // Copies at most 31 bytes into the zeroed LOGFONT, so the name stays terminated.
  std::strncpy(logFont.lfFaceName, face, sizeof logFont.lfFaceName - 1);
  std::shared_ptr<const FontFace> realized = FontFace::Realize(logFont, nullptr);
  // GetStockObject does not cache a null result, so a font that could not be realised is tried
  // again on the next request.
  return realized ? new FontObject(logFont, std::move(realized), true) : nullptr;
}

// Made on first use and kept for the run. The system font is proportional and bold with a 16-pixel cell.
GdiObject* MakeStockObject(int id) {
  switch (id) {
    case WHITE_BRUSH: return new BrushObject(BS_SOLID, RGB(255, 255, 255), true);
    case LTGRAY_BRUSH: return new BrushObject(BS_SOLID, RGB(192, 192, 192), true);
    case GRAY_BRUSH: return new BrushObject(BS_SOLID, RGB(128, 128, 128), true);
    case DKGRAY_BRUSH: return new BrushObject(BS_SOLID, RGB(64, 64, 64), true);
    case BLACK_BRUSH: return new BrushObject(BS_SOLID, RGB(0, 0, 0), true);
    case NULL_BRUSH: return new BrushObject(BS_NULL, 0, true);
    case WHITE_PEN: return new PenObject(PS_SOLID, 1, RGB(255, 255, 255), true);
    case BLACK_PEN: return new PenObject(PS_SOLID, 1, RGB(0, 0, 0), true);
    case NULL_PEN: return new PenObject(PS_NULL, 1, 0, true);
    case SYSTEM_FONT:
    // 16 is positive, so it is a cell height; the -12 and -11 below are character heights in
    // pixels.
    case DEVICE_DEFAULT_FONT: return MakeStockFont("System", 16, FW_BOLD);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return MakeStockFont("Fixedsys", -12, FW_NORMAL);
    case ANSI_VAR_FONT:
    case DEFAULT_GUI_FONT: return MakeStockFont("Helv", -11, FW_NORMAL);
    default: return nullptr;
  }
}

template <typename T>
int CopyOut(const T& value, int size, void* buffer) {
  // A null buffer is a size query: the struct size is returned and nothing is written, e.g.
  // GetObject(pen, 0, nullptr) gives sizeof(LOGPEN).
  if (!buffer) return static_cast<int>(sizeof(T));
  // A buffer that is too small gets nothing and 0, not a partial copy.
  if (size < static_cast<int>(sizeof(T))) return 0;
  std::memcpy(buffer, &value, sizeof(T));
  return static_cast<int>(sizeof(T));
}

}  // namespace

HPEN CreatePen(int style, int width, COLORREF color) {
  // Styles outside 0 to 6 fail; PenObject clamps the width to at least 1.
  if (style < PS_SOLID || style > PS_INSIDEFRAME) return nullptr;
  return new PenObject(style, width, color);
}

// Only the low 24 bits are kept, e.g. 0xFF123456 becomes 0x123456.
HBRUSH CreateSolidBrush(COLORREF color) { return new BrushObject(BS_SOLID, color & 0xFFFFFF); }

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic, DWORD underline,
                 DWORD strikeOut, DWORD charSet, DWORD outPrecision, DWORD clipPrecision, DWORD quality,
                 DWORD pitchAndFamily, const char* faceName) {
  LOGFONT logFont;
  logFont.lfHeight = height;
  logFont.lfWidth = width;
  logFont.lfEscapement = escapement;
  logFont.lfOrientation = orientation;
  logFont.lfWeight = weight;
  // The flags and precisions are truncated to their low byte, e.g. italic 0x101 stores 1.
  logFont.lfItalic = static_cast<BYTE>(italic);
  logFont.lfUnderline = static_cast<BYTE>(underline);
  logFont.lfStrikeOut = static_cast<BYTE>(strikeOut);
  logFont.lfCharSet = static_cast<BYTE>(charSet);
  logFont.lfOutPrecision = static_cast<BYTE>(outPrecision);
  logFont.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  logFont.lfQuality = static_cast<BYTE>(quality);
  logFont.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  // A null name leaves lfFaceName empty; the copy stops at 31 bytes, leaving the zeroed last byte
  // as terminator.
  if (faceName) std::strncpy(logFont.lfFaceName, faceName, sizeof logFont.lfFaceName - 1);
  return CreateFontIndirect(&logFont);
}

HFONT CreateFontIndirect(const LOGFONT* logFont) {
  if (!logFont) return nullptr;
  // The object stores and realises this copy, so the caller's LOGFONT is not held; forcing the
  // last name byte to NUL cuts an unterminated 32-byte name to 31.
  LOGFONT copy = *logFont;
  copy.lfFaceName[sizeof copy.lfFaceName - 1] = '\0';
  std::shared_ptr<const FontFace> face = FontFace::Realize(copy, nullptr);
  return face ? new FontObject(copy, std::move(face)) : nullptr;
}

HBITMAP CreateCompatibleBitmap(HDC reference, int width, int height) {
  // The reference DC is only checked to be live; the size goes straight to CreateImageSurface, and
  // a failed surface gives null.
  if (!LookupDC(reference)) return nullptr;
  SurfacePtr pixels = CreateImageSurface(width, height);
  return pixels ? new BitmapObject(std::move(pixels)) : nullptr;
}

HGDIOBJ GetStockObject(int id) {
  // 18 entries for ids 0 to 17; ids 9 and 15 reach the default case of MakeStockObject and stay
  // null.
  static std::array<GdiObject*, DEFAULT_GUI_FONT + 1> stock{};
  if (id < 0 || id >= static_cast<int>(stock.size())) return nullptr;
  // Made on the first request only; later requests return the same object.
  if (!stock[id]) stock[id] = MakeStockObject(id);
  return stock[id];
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ object) {
  DeviceContext* live = LookupDC(dc);
  return live ? live->Select(object) : nullptr;
}

BOOL DeleteObject(HGDIOBJ object) {
  GdiObject* live = LookupGdiObject(object);
  if (!live) return FALSE;
  // Order matters: a stock object reports success before its selection count is consulted, so it
  // is never deleted, even while selected.
  if (live->IsStock()) return TRUE;
  if (live->SelectionCount() > 0) return FALSE;
  // Deleting runs the deleted hook and removes the object from the registry, so the handle fails
  // every later lookup.
  delete live;
  return TRUE;
}

int GetObject(HGDIOBJ object, int size, void* buffer) {
  GdiObject* live = LookupGdiObject(object);
  if (!live) return 0;
  switch (live->Type()) {
    case OBJ_PEN: {
      auto* pen = static_cast<PenObject*>(live);
      // The pen width goes in the x of lopnWidth; y stays 0.
      return CopyOut(LOGPEN{static_cast<UINT>(pen->Style()), POINT{pen->Width(), 0}, pen->Color()}, size, buffer);
    }
    case OBJ_BRUSH: {
      auto* brush = static_cast<BrushObject*>(live);
      return CopyOut(LOGBRUSH{brush->Style(), brush->Color(), 0}, size, buffer);
    }
    case OBJ_FONT: return CopyOut(static_cast<FontObject*>(live)->LogFont(), size, buffer);
    case OBJ_BITMAP: {
      auto* bitmap = static_cast<BitmapObject*>(live);
      // Always 32 bits per pixel in one plane, 4 bytes per pixel with no padding: a 100-pixel-wide
      // bitmap gives bmWidthBytes 400. bmBits is null, so the pixels cannot be reached through
      // GetObject.
      return CopyOut(BITMAP{0, bitmap->Width(), bitmap->Height(), bitmap->Width() * 4, 1, 32, nullptr}, size, buffer);
    }
    default: return 0;
  }
}

DWORD GetObjectType(HGDIOBJ object) {
  GdiObject* live = LookupGdiObject(object);
  return live ? live->Type() : 0;
}

// Succeeds for any live object and changes nothing.
BOOL UnrealizeObject(HGDIOBJ object) { return LookupGdiObject(object) ? TRUE : FALSE; }

BOOL SetBrushOrgEx(HDC dc, int, int, POINT* previous) {
  if (!LookupDC(dc)) return FALSE;
  // The previous origin is always reported as (0, 0); x and y are ignored.
  if (previous) *previous = POINT{};
  return TRUE;
}
