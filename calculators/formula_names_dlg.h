// The named-formula editor: names and formulas of the molecular calculator's list, stored only when the
// formula parses.
#pragma once

#include "calculators/formula_names_setup.h"
#include "chemcore/record_list_editor.h"

class Cwm_MOLCLC2Dlg : public Cwm_MOLCLC2BaseDlg {
 public:
  Cwm_MOLCLC2Dlg(const char* name, CWnd* parent);
  int InitUserDialog() override;

 private:
  void ShowFormulaNameRecord();
  void ClearFormulaNameFields();
  // Before, After, Replace and Delete on the list and its file, with the name and formula fields as the new entry.
  void EditFormulaNames(UINT id);

  RecordListEditor editor_;
  DECLARE_MESSAGE_MAP()
};
