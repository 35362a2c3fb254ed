// The periodic table (template PERIODESYSTEMET): element buttons that open the properties window, value
// boxes that all show the property chosen with the radios, and the button that opens the property graph.
#pragma once

#include "framework/service.h"

class Cwm_PeriodesystemetBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_PeriodesystemetBaseDlg(const char* name, CWnd* parent);

 protected:
  void OnElementButton(UINT id);
  void OnGraphicsButton();

  DECLARE_MESSAGE_MAP()
};

class Cwm_PeriodesystemetDlg : public Cwm_PeriodesystemetBaseDlg {
 public:
  using Cwm_PeriodesystemetBaseDlg::Cwm_PeriodesystemetBaseDlg;

  int InitUserDialog() override { return InitPeriodicTableDialog(); }
  // English texts, the stored property checked, the element symbols, the values shown.
  int InitPeriodicTableDialog();
  // Stores the property of the checked radio and rewrites every value box.
  void ShowPropertyValues();
  // On every change of activation: the element whose button has the focus becomes SelectedElement.
  BOOL RecordFocusedElement(BOOL active);

 private:
  void OnPropertyRadio(UINT id);

  DECLARE_MESSAGE_MAP()
};
