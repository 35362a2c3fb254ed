/*
 * Runs the formula information window. Each activation message re-reads FormulaInfoText, describes
 * it with DescribeFormula and fills the result and table fields. FormulaInfoOpen tracks whether
 * the window exists.
 */
#include "calculators/formula_info_window.h"

#include "calculators/molecular_calculator_logic.h"
#include "calculators/run_functions.h"
#include "framework/dialog_fields.h"
#include "framework/dialog_life.h"

std::string FormulaInfoText;
std::int32_t FormulaInfoOpen = 0;
Cwm_FORMELINFODlg* FormulaInfoWindow = nullptr;

namespace {

constexpr int kResultField = 10001;
constexpr int kTableField = 10156;

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_FORMELINFODlg, Cwm_FORMELINFOBaseDlg)
  ON_WM_ACTIVATE()
  ON_WM_DESTROY()
END_MESSAGE_MAP()

void Cwm_FORMELINFODlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  // Runs on activation and deactivation alike, before the base handler.
  UpdateFormulaInfo();
  Cwm_FORMELINFOBaseDlg::OnActivate(state, other, minimized);
}

void Cwm_FORMELINFODlg::UpdateFormulaInfo() {
  WaitCursor wait;
  FormulaInfoOpen = 1;
  const std::string formula = FormulaInfoText;
  // Both fields are emptied first, so the old result does not stay on show while DescribeFormula
  // runs under the wait cursor.
  SetFieldText(*this, kResultField, "");
  SetFieldText(*this, kTableField, "");
  const MolecularResult result = DescribeFormula(formula);
  SetFieldText(*this, kResultField, result.resultLine);
  SetFieldText(*this, kTableField, result.table);
}

void Cwm_FORMELINFODlg::OnDestroy() {
  FormulaInfoOpen = 0;
  Cwm_FORMELINFOBaseDlg::OnDestroy();
}

Cwm_FORMELINFODlg* ShowFormulaInfo(CWnd* parent) {
  return ShowModelessDialog(FormulaInfoWindow, "FORMELINFO", parent);
}
