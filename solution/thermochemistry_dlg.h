// The thermochemistry dialog: balances an equation with phase tags into its heat term, species table, reaction
// enthalpy and entropy, and keeps a list of stored equations.
#pragma once

#include "chemcore/record_list_editor.h"
#include "solution/thermochemistry_setup.h"

// A change of the table column asks for a new calculation at the next cursor message.
extern int ThermoRecalcPending;

class Cwm_TERMODYNAMIKKDlg : public Cwm_TERMODYNAMIKKBaseDlg {
 public:
  Cwm_TERMODYNAMIKKDlg(const char* name, CWnd* parent);
  int InitUserDialog() override;
  BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);

 private:
  void OnCalculate();
  void ShowSelectedEquation();
  void ChooseTableColumn();
  // Before, After, Replace and Delete on the list and its file, with the equation field as the new entry.
  void EditEquationList(UINT id);
  void OpenThermoData();

  RecordListEditor editor_;
  DECLARE_MESSAGE_MAP()
};
