// The curve-fit and function-plot dialog (template FUNCPLOT): the (X Y) data, a fit model or interpolation,
// f(x) and an f(x,y) rewrite of the data, drawn on the dialog with zoom and printing, and named data sets.
#pragma once

#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"
#include "chemcore/shown_record.h"
#include "framework/list_record_pick.h"
#include "framework/service.h"
#include "plots/function_plot_data_set_logic.h"
#include "plots/function_plot_drawing.h"
#include "plots/function_plot_run.h"

class Cwm_FUNCPLOTBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_FUNCPLOTBaseDlg(const char* name, CWnd* parent);
};

class Cwm_FUNCPLOTDlg : public Cwm_FUNCPLOTBaseDlg {
 public:
  Cwm_FUNCPLOTDlg(const char* name, CWnd* parent);

  // The first start ends the dialog at once; otherwise lists, English texts and the stored options.
  int InitUserDialog() override;
  // The paint handler: a full drawing, or only the figure text that changed.
  void DrawPlot();
  // Calculate: typed ranges are kept, untouched ones scaled anew from the data.
  void CalculatePlot();
  // Repaints the whole plot area.
  void RedrawPlot();
  void PrintPlot();

 private:
  void OnOptionBox(UINT id);
  void OnFitModelList();
  void OnInterpolationList();
  void OnRadians();
  void OnDerivativeRadio(UINT id);
  void OnDataTextChange();
  void OnFigureTextChange(UINT id);
  void OnPrintOptions();
  void EditPlotDataSets(UINT id);
  void LoadPlotDataSet();
  // The plot as a data set: the fields and options the window shows.
  PlotDataSet ShownPlotDataSet() const;
  void OnLButtonDown(UINT flags, CPoint point);
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  LRESULT OnShowPlotWarning(WPARAM, LPARAM);

  void CheckRange();
  // The model chosen in `list` (the other list's selection cleared), with the drawing it asks for.
  void ChooseFitModel(int list, int otherList, int (*codeOfItem)(int item));
  void ApplyOptionChange();
  void FullDrawing(CDC& dc);
  void WriteRangeFields(const std::array<bool, 4>& which);
  void SelectFitModelInLists();
  void SetDerivativeRadios(int mode);
  void ToggleFocusRectangle();
  void FinishZoomDrag();
  PlotDrawOptions DrawOptions() const;

  RecordListEditor editor_;
  EditorRecordPick pick_;
  ShownRecord shownSet_;  // the data set last picked: a line the plot still holds as built then keeps its text
  bool warningArmed_ = true;  // a data change shows its warnings once, after the next full drawing
  bool fitModelChosen_ = false;  // the next full drawing tells why the model chosen gives no fit
  std::vector<std::string> pendingWarnings_;
  bool bandDrawn_ = false;  // the zoom rectangle stands inverted on the screen

  DECLARE_MESSAGE_MAP()
};

