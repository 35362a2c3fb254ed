// The function plot's rubber-band zoom with the left mouse button: an inverted dotted rectangle follows the
// mouse inside the frame; releasing (or leaving the frame) narrows the window to it.
#include "platform/afx/paint_dc.h"
#include "platform/core/cursor.h"
#include "plots/function_plot_dialog.h"
#include "plots/function_plot_setup.h"
#include "plots/function_plot_zoom_logic.h"

using namespace funcplot;

void Cwm_FUNCPLOTDlg::ToggleFocusRectangle() {
  const PlotZoomState& zoom = FunctionPlot.zoom;
  bandDrawn_ = !bandDrawn_;
  CClientDC dc(this);
  const RECT rectangle = ZoomRectangle(zoom.start, zoom.current);
  dc.DrawFocusRect(&rectangle);
}

void Cwm_FUNCPLOTDlg::FinishZoomDrag() {
  const std::array<std::string, 4> fields =
      FinishZoom(FunctionPlot.zoom, FunctionPlot.plotRange, FunctionPlot.plotRangeState);
  bandDrawn_ = false;  // the redrawing clears it
  for (int i = 0; i < 4; ++i) SetFieldText(*this, kXMinField + i, fields[i]);
  CalculatePlot();
  // The window dragged (which the zoom's limit keeps wide enough) or the one drawn before the series is drawn as
  // it is, far from 0 too.
  FunctionPlot.rangeAsStored = true;
}

void Cwm_FUNCPLOTDlg::OnLButtonDown(UINT, CPoint point) {
  PlotZoomState& zoom = FunctionPlot.zoom;
  zoom.start = zoom.current = point;
  zoom.buttonDown = true;
  bandDrawn_ = false;
  if (InsidePlotFrame(point)) {
    if (!zoom.zoomActive) zoom.saved = FunctionPlot.plotRange;
    zoom.rectangleShown = true;
  }
  Default();
}

void Cwm_FUNCPLOTDlg::OnMouseMove(UINT, CPoint point) {
  PlotZoomState& zoom = FunctionPlot.zoom;
  const bool inside = InsidePlotFrame(point);
  SetCursor(LoadCursor(nullptr, inside ? IDC_CROSS : IDC_ARROW));
  if (inside && InsidePlotFrame(zoom.start) && zoom.buttonDown) {
    if (bandDrawn_) ToggleFocusRectangle();
    zoom.current = point;
    ToggleFocusRectangle();
    zoom.rectangleShown = true;
  } else if (!inside && zoom.buttonDown && zoom.rectangleShown) {
    zoom.buttonDown = zoom.rectangleShown = false;
    FinishZoomDrag();
  }
  Default();
}

void Cwm_FUNCPLOTDlg::OnLButtonUp(UINT, CPoint point) {
  PlotZoomState& zoom = FunctionPlot.zoom;
  const bool finish = zoom.buttonDown && InsidePlotFrame(point) && (zoom.rectangleShown || zoom.zoomActive);
  zoom.buttonDown = zoom.rectangleShown = false;
  if (finish) FinishZoomDrag();
  Default();
}
