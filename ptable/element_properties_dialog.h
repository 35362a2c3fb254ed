// The element properties window (template EGENSKAPER, modeless): the values of SelectedElement above and a
// pane of isotope, history, susceptibility, unstable-isotope or decay rows below. It refills whenever the
// focus enters its invisible first field, and when the periodic table shows it again.
#pragma once

#include "framework/service.h"

class Cwm_EgenskaperBaseDlg : public CGeneratedDialog<CSimModelessDlg> {
 public:
  Cwm_EgenskaperBaseDlg();
};

class Cwm_EgenskaperDlg : public Cwm_EgenskaperBaseDlg {
 public:
  // Refills the whole window for SelectedElement in the pane of PropertiesPaneMode.
  void FillElementProperties();
  // Stores the pane (0-4) and refills.
  void SelectPropertiesPane(int pane);
  void ShowDecaySymbolsHelp();

 private:
  void SetEnglishTexts();
  void OnPaneRadio(UINT id);

  DECLARE_MESSAGE_MAP()
};

// The live window or null.
extern Cwm_EgenskaperDlg* ElementPropertiesWindow;
