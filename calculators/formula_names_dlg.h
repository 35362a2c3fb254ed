// The named-formula editor: names and formulas of the molecular calculator's list, stored only when the
// formula parses.
#pragma once

#include "calculators/formula_names_setup.h"

class Cwm_MOLCLC2Dlg : public Cwm_MOLCLC2BaseDlg {
 public:
  Cwm_MOLCLC2Dlg(const char* name, CWnd* parent);

 private:
  // Before, After and Replace with the name and formula fields as the new entry.
  void StoreRecord(ListEditorOperation operation) override;
};
