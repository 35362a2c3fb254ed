/*
 * Runs the molecular calculator dialog: formula parsing, the example buttons and the list of named
 * formulas. InitUserDialog clears ListChangedFlag, loads the named-formula file into the list box
 * and reports the read. It then sets the English texts and limits the formula field to 78
 * characters. Calculate and a double-click on a name both parse the formula field into the result
 * line and the table. A selection copies the picked name's formula into that field. Each
 * activation calls ReloadFormulaNames, so edits saved in the named-formula editor appear when the
 * calculator is active again.
 */
#include "calculators/molecular_calculator_dlg.h"

#include <string>

#include "calculators/molecular_calculator_logic.h"
#include "chemcore/list_changed_flag.h"
#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_record_pick.h"

namespace {

constexpr int kFormulaField = 10000;
constexpr int kResultField = 10001;
constexpr int kTableField = 10114;
constexpr int kNameList = 10120;

const std::string kEnglishHeader =
    "Atom" + std::string(7, ' ') + "Mol" + std::string(32, ' ') + "Mass(g)" + std::string(20, ' ') + "Mass(%)";

const EnglishText kEnglishTexts[] = {
    {2, "Close"},     {110, "Examples:"},         {102, "Formula"},
    {100, "Calculate"}, {103, "Calculated values"}, {101, kEnglishHeader.c_str()},
    {10312, "Name and formula"},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_MolekylkalkulatorDlg, Cwm_MolekylkalkulatorBaseDlg)
  ON_WM_ACTIVATE()
  ON_BN_CLICKED(100, CalculateMolecule)
  ON_CONTROL_RANGE(BN_CLICKED, 104, 109, SetMolecularExample)
  ON_LBN_SELCHANGE(kNameList, ShowNamedFormula)
  ON_LBN_DBLCLK(kNameList, CalculateMolecule)
END_MESSAGE_MAP()

int Cwm_MolekylkalkulatorDlg::InitUserDialog() {
  // Cleared before the first load, so the list-changed state starts from this load.
  ListChangedFlag = 0;
  ListBoxModel list(GetDlgItem(kNameList)->m_hWnd);
  const RecordListEditor names(NamedFormulaEditorConfig());
  listReads_.Tell(*this, names.ShownFileName(), names.Load(list));
  SetEnglishTexts(*this, "MOLECULAR CALCULATOR", kEnglishTexts);
  LimitFieldText(*this, {kFormulaField}, static_cast<int>(kMolecularFormulaLength));
  return 1;
}

void Cwm_MolekylkalkulatorDlg::CalculateMolecule() {
  WaitCursor wait;
  // The old table is cleared before the parse, under the wait cursor, so a slow parse does not
  // leave stale rows showing.
  SetFieldText(*this, kTableField, "");
  const MolecularResult result = ::CalculateMolecule(FieldText(*this, kFormulaField));
  SetFieldText(*this, kResultField, result.resultLine);
  SetFieldText(*this, kTableField, result.table);
}

void Cwm_MolekylkalkulatorDlg::SetMolecularExample(UINT id) {
  // The map routes only 104-109 here; any other id would get an empty example and clear the field.
  SetFieldText(*this, kFormulaField, std::string(MolecularExample(static_cast<int>(id))));
}

void Cwm_MolekylkalkulatorDlg::ShowNamedFormula() {
  // No field shows the name: after a pick of a name another program removed, none is selected.
  const RecordListEditor names(NamedFormulaEditorConfig());
  if (const auto lines = PickListedRecord(*this, names, kNameList, 0, kNamedFormulaLine))
    SetFieldText(*this, kFormulaField, NamedFormulaOfRecord(*lines).formula);
}

void Cwm_MolekylkalkulatorDlg::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  // The reload runs whether the window is gaining or losing activation, before the default
  // processing.
  ReloadFormulaNames();
  Cwm_MolekylkalkulatorBaseDlg::OnActivate(state, other, minimized);
}

void Cwm_MolekylkalkulatorDlg::ReloadFormulaNames() {
  HWND names = ::GetDlgItem(m_hWnd, kNameList);
  // No list control means nothing to reload.
  if (!names) return;
  ListBoxModel list(names);
  const RecordListEditor editor(NamedFormulaEditorConfig());
  // A message is shown only when ReloadIfListChanged returns a reason.
  if (const auto reason = ReloadIfListChanged(editor, list))
    listReads_.TellAfterMessage(*this, editor.ShownFileName(), *reason);
}
