// The device context behind an HDC: a drawing target (window surface, memory bitmap, printer page or a
// recording) with the selected objects, colours, modes, clipping and current position.
#pragma once

#include <cairo.h>

#include <memory>
#include <vector>

#include "platform/gdi/device_caps.h"
#include "platform/gdi/region.h"
#include "platform/types.h"

class Painter;
class PrintJob;

// The state SaveDC keeps and RestoreDC brings back.
struct DcState {
  HPEN pen = nullptr;
  HBRUSH brush = nullptr;
  HFONT font = nullptr;
  HBITMAP bitmap = nullptr;
  COLORREF textColor = 0x000000;
  COLORREF bkColor = 0xFFFFFF;
  int bkMode = 2;  // OPAQUE
  int rop2 = 13;   // R2_COPYPEN
  UINT textAlign = 0;
  POINT position;
  bool userClipSet = false;
  Region userClip;  // device pixels
};

class DeviceContext {
 public:
  enum class Kind { Surface, Memory, Printer, Recording };

  DeviceContext(Kind kind, std::unique_ptr<Painter> painter, POINT origin, Region baseClip, DeviceCaps caps);
  ~DeviceContext();
  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  Kind GetKind() const { return kind_; }
  Painter& Target() { return *painter_; }
  // The surface drawn into, or null for printers and recordings.
  cairo_surface_t* Surface();
  // A memory DC switches its target when a bitmap is selected.
  void Retarget(std::unique_ptr<Painter> painter, Region baseClip);

  const DeviceCaps& Caps() const { return caps_; }

  POINT Origin() const { return origin_; }
  POINT ToDevice(POINT logical) const { return {logical.x + origin_.x, logical.y + origin_.y}; }
  RECT ToDevice(const RECT& logical) const;
  RECT ToLogical(const RECT& device) const;

  DcState& State() { return state_; }
  const DcState& State() const { return state_; }
  // Base clip (what the DC was made with) intersected with the selected clip region, in device pixels.
  const Region& Clip() const { return clip_; }
  void SetUserClip(const Region* deviceRegion);

  // Selects a pen, brush, font or bitmap; returns what it replaced, or null on failure.
  HGDIOBJ Select(HGDIOBJ object);

  int Save();
  bool Restore(int level);

  PrintJob* Job() { return job_.get(); }
  void AttachJob(std::unique_ptr<PrintJob> job);

 private:
  void UpdateClip();
  template <typename T>
  void SetSelection(T*& slot, GdiObject* object);
  void ApplyState(const DcState& saved);

  Kind kind_;
  std::unique_ptr<Painter> painter_;
  POINT origin_;
  Region baseClip_;
  Region clip_;
  DeviceCaps caps_;
  DcState state_;
  std::vector<DcState> saved_;
  std::unique_ptr<PrintJob> job_;
};

// A DC drawing into `surface` with logical (0,0) at `origin` (surface pixels), clipped to `clip` (surface
// pixels, further limited to the surface). Screen capabilities. Free it with DeleteDC.
HDC CreateSurfaceDC(cairo_surface_t* surface, POINT origin, const Region& clip);
// A memory DC (with a 1 x 1 default bitmap until one is selected); null when `reference` is not a DC.
HDC CreateCompatibleDC(HDC reference);
BOOL DeleteDC(HDC dc);

// The live DC behind a handle, or null.
DeviceContext* LookupDC(HDC dc);

int SaveDC(HDC dc);
BOOL RestoreDC(HDC dc, int savedLevel);

// Called with each DC as it is deleted (the class library drops its wrappers of it).
using DeviceContextDeletedHook = void (*)(HDC dc);
void SetDeviceContextDeletedHook(DeviceContextDeletedHook hook);
