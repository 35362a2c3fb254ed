// Drawing objects behind HGDIOBJ: pens, brushes, fonts and bitmaps. Handles are pointers checked against a
// registry of live objects, so a stale or foreign handle fails the call instead of crashing.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/logfont.h"
#include "platform/gdi/surface.h"
#include "platform/types.h"

class FontFace;

class GdiObject {
 public:
  virtual ~GdiObject();
  GdiObject(const GdiObject&) = delete;
  GdiObject& operator=(const GdiObject&) = delete;

  virtual DWORD Type() const = 0;
  bool IsStock() const { return stock_; }
  // Number of device contexts that have the object selected.
  int SelectionCount() const { return selections_; }
  void AddSelection() { ++selections_; }
  void RemoveSelection() { --selections_; }

 protected:
  explicit GdiObject(bool stock);

 private:
  bool stock_;
  int selections_ = 0;
};

class PenObject : public GdiObject {
 public:
  PenObject(int style, int width, COLORREF color, bool stock = false);
  DWORD Type() const override { return OBJ_PEN; }
  int Style() const { return style_; }
  // Width in device pixels, at least 1.
  int Width() const { return width_; }
  COLORREF Color() const { return color_; }

 private:
  int style_;
  int width_;
  COLORREF color_;
};

class BrushObject : public GdiObject {
 public:
  BrushObject(UINT style, COLORREF color, bool stock = false);
  DWORD Type() const override { return OBJ_BRUSH; }
  UINT Style() const { return style_; }
  bool IsHollow() const { return style_ == BS_NULL; }
  COLORREF Color() const { return color_; }

 private:
  UINT style_;
  COLORREF color_;
};

class FontObject : public GdiObject {
 public:
  FontObject(const LOGFONT& logFont, std::shared_ptr<const FontFace> face, bool stock = false);
  DWORD Type() const override { return OBJ_FONT; }
  const LOGFONT& LogFont() const { return logFont_; }
  const FontFace& Face() const { return *face_; }

 private:
  LOGFONT logFont_;
  std::shared_ptr<const FontFace> face_;
};

class BitmapObject : public GdiObject {
 public:
  BitmapObject(SurfacePtr pixels, bool stock = false);
  DWORD Type() const override { return OBJ_BITMAP; }
  cairo_surface_t* Pixels() const { return pixels_.get(); }
  int Width() const;
  int Height() const;

 private:
  SurfacePtr pixels_;
};

// The live object behind a handle, or null when the handle names none (already deleted, never created).
GdiObject* LookupGdiObject(HGDIOBJ handle);
PenObject* LookupPen(HGDIOBJ handle);
BrushObject* LookupBrush(HGDIOBJ handle);
FontObject* LookupFont(HGDIOBJ handle);
BitmapObject* LookupBitmap(HGDIOBJ handle);

// Live objects that are not stock objects: what a drawing routine leaks shows here.
std::size_t GdiObjectCount();

// Called with each object as it is deleted (the class library drops its wrappers of it).
using GdiObjectDeletedHook = void (*)(HGDIOBJ object);
void SetGdiObjectDeletedHook(GdiObjectDeletedHook hook);
