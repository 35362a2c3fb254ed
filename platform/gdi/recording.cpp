#include "platform/gdi/recording.h"

#include "platform/gdi/device_context.h"
#include "platform/gdi/font_face.h"
#include "platform/gdi/gdi_constants.h"
#include "platform/gdi/print_job.h"

namespace {

class RecordingPainter : public Painter {
 public:
  explicit RecordingPainter(std::shared_ptr<DrawingLog> log) : log_(std::move(log)) {}

  void Line(const Region&, POINT from, POINT to, const PenSpec& pen, int rop2) override {
    DrawingRecord& r = Add(DrawingRecord::Op::Line);
    r.from = from;
    r.to = to;
    r.pen = pen;
    r.rop2 = rop2;
  }
  void Rectangle(const Region&, const RECT& rect, const PenSpec& pen, const FillSpec& fill, int rop2) override {
    Shape(DrawingRecord::Op::Rectangle, rect, pen, fill, rop2);
  }
  void Ellipse(const Region&, const RECT& rect, const PenSpec& pen, const FillSpec& fill, int rop2) override {
    Shape(DrawingRecord::Op::Ellipse, rect, pen, fill, rop2);
  }
  void PatBlt(const Region&, const RECT& rect, COLORREF brush, DWORD rop3) override {
    DrawingRecord& r = Add(DrawingRecord::Op::PatBlt);
    r.rect = rect;
    r.color = brush;
    r.rop3 = rop3;
  }
  COLORREF SetPixel(const Region& clip, POINT point, COLORREF color) override {
    if (!clip.Contains(point)) return CLR_INVALID;
    DrawingRecord& r = Add(DrawingRecord::Op::SetPixel);
    r.from = point;
    r.color = color;
    return color;
  }
  COLORREF GetPixel(const Region&, POINT) override { return CLR_INVALID; }
  void InvertDottedFrame(const Region&, const RECT& rect) override { Add(DrawingRecord::Op::FocusRect).rect = rect; }
  void Text(const Region&, const TextRun& run) override {
    DrawingRecord& r = Add(DrawingRecord::Op::Text);
    r.from = run.reference;
    r.rect = RECT{run.reference.x + run.cellOffset.x, run.reference.y + run.cellOffset.y,
                  run.reference.x + run.cellOffset.x + run.cellWidth, run.reference.y + run.cellOffset.y + run.cellHeight};
    r.text = run.text;
    r.font = run.logFont;
    r.family = run.face->Family();
    r.angleDegrees = run.angleDegrees;
    r.textColor = run.textColor;
    r.backgroundColor = run.backgroundColor;
    r.opaque = run.opaque;
  }
  void Blit(const Region&, const RECT& to, cairo_surface_t*, const RECT&, DWORD rop3, COLORREF brush) override {
    DrawingRecord& r = Add(DrawingRecord::Op::Blit);
    r.rect = to;
    r.rop3 = rop3;
    r.color = brush;
  }

 private:
  DrawingRecord& Add(DrawingRecord::Op op) {
    log_->records.push_back({});
    log_->records.back().op = op;
    return log_->records.back();
  }
  void Shape(DrawingRecord::Op op, const RECT& rect, const PenSpec& pen, const FillSpec& fill, int rop2) {
    DrawingRecord& r = Add(op);
    r.rect = rect;
    r.pen = pen;
    r.fill = fill;
    r.rop2 = rop2;
  }

  std::shared_ptr<DrawingLog> log_;
};

}  // namespace

HDC CreateRecordingDC(const RecordingOptions& options, std::shared_ptr<DrawingLog> log) {
  if (!log) return nullptr;
  const DeviceCaps& caps = options.caps;
  auto* dc = new DeviceContext(options.printer ? DeviceContext::Kind::Printer : DeviceContext::Kind::Recording,
                               std::make_unique<RecordingPainter>(log), POINT{},
                               Region(RECT{0, 0, caps.horzRes, caps.vertRes}), caps);
  if (options.printer) dc->AttachJob(std::make_unique<PrintJob>(log, options.failStartDoc));
  return dc;
}
