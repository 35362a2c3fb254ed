// The property graph (template PERSYSGRAF): one element property against atomic number, drawn on the white
// ground below the property radios, for all elements or for the eight main groups.
#pragma once

#include "framework/service.h"

class Cwm_PERSYSGRAFBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_PERSYSGRAFBaseDlg(const char* name, CWnd* parent);
};

class Cwm_PERSYSGRAFDlg : public Cwm_PERSYSGRAFBaseDlg {
 public:
  using Cwm_PERSYSGRAFBaseDlg::Cwm_PERSYSGRAFBaseDlg;

  int InitUserDialog() override { return InitPeriodicGraphDialog(); }
  // English texts, the stored property and mode checked.
  int InitPeriodicGraphDialog();
  // The paint handler: the property of the radios, then the whole graph.
  void DrawPeriodicGraph();
  // Repaints the graph area.
  void RedrawPeriodicGraph();
  void ToggleGraphMainGroups();

 private:
  void OnPropertyRadio(UINT id);

  DECLARE_MESSAGE_MAP()
};
