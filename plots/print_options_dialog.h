// The print-options dialog (template PRINTOPT, Norwegian only): the number of print points in X direction.
// Only the function plot's hidden, disabled button 146 runs it.
#pragma once

#include "framework/service.h"

class Cwm_PRINTOPTBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_PRINTOPTBaseDlg(const char* name, CWnd* parent);
};

class Cwm_PRINTOPTDlg : public Cwm_PRINTOPTBaseDlg {
 public:
  using Cwm_PRINTOPTBaseDlg::Cwm_PRINTOPTBaseDlg;
  int InitUserDialog() override;
  // Leaving the field stores its number (0 for none or below 1) and shows it again.
  void StorePrintPoints();

  DECLARE_MESSAGE_MAP()
};

int RunPrintOptionsDialog(CWnd* parent);
