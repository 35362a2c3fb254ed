// The ternary plot (template TRIPLOT): the plot drawn on the white ground at the left, the control panel at
// the right. Data sets, legends and texts are typed in, splines drawn with the mouse inside the triangle
// (left button adds or drags a point, right button deletes one), whole plots kept as named experiments.
#pragma once

#include "chemcore/language.h"
#include "framework/service.h"
#include "plots/ternary_experiment_logic.h"

class Cwm_TRIPLOTBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_TRIPLOTBaseDlg(const char* name, CWnd* parent);
};

class Cwm_TRIPLOTDlg : public Cwm_TRIPLOTBaseDlg {
 public:
  using Cwm_TRIPLOTBaseDlg::Cwm_TRIPLOTBaseDlg;

  int InitUserDialog() override { return InitTernaryPlotDialog(); }
  // The experiment list, English texts, the options shown; every spline, text and data set emptied.
  int InitTernaryPlotDialog();
  // The paint handler: the texts from the fields into the plot state, then the whole plot.
  void DrawTernaryPlot();
  // Erases the plot area; the next paint draws it.
  void RepaintTernaryPlot();

 private:
  void OnMouseMove(UINT flags, CPoint point);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonUp(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  void OnRButtonUp(UINT flags, CPoint point);

  void OnPrint();
  void OnSplineSelected();
  void OnConnect();
  void OnDeleteSpline();
  void OnGrid();
  void OnDirection();
  void OnPercent();
  void OnNumbers();
  void OnDataSetRadio(UINT id);
  void OnHelp();
  void OnEditExperiments(UINT id);
  void LoadTernaryExperiment();

  void StoreDataFields();
  void ShowDataSetFields();
  void ShowOptions();
  void EndDrag();

  int currentSpline_ = 0;
  int mouseButtonState_ = 0;  // 0 none, 1 left, 2 right
  int splineEditMode_ = 0;    // 0 nothing yet, 1 point added, 2 dragging, 3 point deleted
  int dragSpline_ = 0;
  int dragPoint_ = 0;
  int dragOffsetX_ = 0;
  int dragOffsetY_ = 0;
  TernaryExperimentFile experiments_{LanguageCode};  // the file of the language the dialog opened in

  DECLARE_MESSAGE_MAP()
};
