#include "solution/thermochemistry_dlg.h"

#include "chemcore/field_text.h"
#include "chemcore/thermo_data.h"
#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "framework/list_load.h"
#include "platform/controls/control_messages.h"
#include "settings/settings.h"
#include "solution/electro_thermo_numbers_logic.h"
#include "solution/thermochemistry_logic.h"
#include "solution/thermochemistry_run_functions.h"

int ThermoRecalcPending = 0;

namespace {

constexpr int kEquationField = 10006, kBalancedField = 10003, kTableField = 10112;
constexpr int kEnthalpyText = 10164, kEntropyText = 10182;
constexpr int kColumnCombo = 10178, kEquationList = 10120;
constexpr int kBeforeButton = 10146, kAfterButton = 10149, kReplaceButton = 10179, kDeleteButton = 10145;
constexpr ListEditButtons kEditButtons{kBeforeButton, kAfterButton, kReplaceButton, kDeleteButton};

constexpr EnglishText kEnglishTexts[] = {
    {101, "Unbalanced thermochemical equation"},
    {100, "Calculate"},
    {115, "Balanced thermochemical equation"},
    {102, "Compund(state)"},
    {104, "Unbalanced thermochemical equations"},
    {kBeforeButton, "Before"},
    {kAfterButton, "After"},
    {kReplaceButton, "Replace"},
    {kDeleteButton, "Delete"},
    {117, "Edit list box (add/delete equation)"},
    {10163, "Add equation"},
    {10172, "Thermochemical data"},
    {2, "Close"},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_TERMODYNAMIKKDlg, Cwm_TERMODYNAMIKKBaseDlg)
  ON_WM_SETCURSOR()
  ON_BN_CLICKED(100, OnCalculate)
  ON_LBN_SELCHANGE(kEquationList, ShowSelectedEquation)
  ON_LBN_DBLCLK(kEquationList, OnCalculate)
  ON_CBN_SELCHANGE(kColumnCombo, ChooseTableColumn)
  ON_LIST_EDIT_BUTTONS(kEditButtons, EditEquationList)
  ON_BN_CLICKED(10172, OpenThermoData)
END_MESSAGE_MAP()

Cwm_TERMODYNAMIKKDlg::Cwm_TERMODYNAMIKKDlg(const char* name, CWnd* parent)
    : Cwm_TERMODYNAMIKKBaseDlg(name, parent), editor_(ThermoEquationEditorConfig()) {}

int Cwm_TERMODYNAMIKKDlg::InitUserDialog() {
  ThermoRecalcPending = 0;
  ListBoxModel list(GetDlgItem(kEquationList)->m_hWnd);
  ShowListReadLimit(*this, editor_.ShownFileName(), editor_.Load(list));
  SetEnglishTexts(*this, "THERMOCHEMISTRY", kEnglishTexts);
  LimitFieldText(*this, {kEquationField}, static_cast<int>(kThermoEquationReadLength));
  if (ThermoPropertyIndex >= kThermoColumnCount) ThermoPropertyIndex = 0;
  for (const std::string& item : ThermoColumnItems())
    SendDlgItemMessage(kColumnCombo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
  SendDlgItemMessage(kColumnCombo, CB_SETCURSEL, ThermoPropertyIndex);
  return 1;
}

BOOL Cwm_TERMODYNAMIKKDlg::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
  if (ThermoRecalcPending == 1) {
    ThermoRecalcPending = 0;
    OnCalculate();
  }
  return Cwm_TERMODYNAMIKKBaseDlg::OnSetCursor(window, hitTest, message);
}

void Cwm_TERMODYNAMIKKDlg::OnCalculate() {
  WaitCursor wait;
  for (const int id : {kEnthalpyText, kEntropyText, kTableField}) SetFieldText(*this, id, "");
  const ThermoResult result =
      CalculateThermochemistry(FieldText(*this, kEquationField), BalanceLimitMin, BalanceLimitMid, BalanceLimitMax);
  SetFieldText(*this, kBalancedField, result.equation);
  if (!result.balanced) return;
  SetFieldText(*this, kTableField, result.table);
  SetFieldText(*this, kEnthalpyText, result.enthalpy);
  SetFieldText(*this, kEntropyText, result.entropy);
}

void Cwm_TERMODYNAMIKKDlg::ShowSelectedEquation() {
  ShowSelectedListLine(*this, editor_, kEquationList, kEquationField);
}

void Cwm_TERMODYNAMIKKDlg::ChooseTableColumn() {
  const auto selected = SendDlgItemMessage(kColumnCombo, CB_GETCURSEL, 0, 0);
  if (selected < 0 || selected >= kThermoColumnCount) return;
  ThermoPropertyIndex = static_cast<std::uint8_t>(selected);
  if (!WithoutBlanks(ReadField(FieldText(*this, kEquationField), kThermoEquationReadLength)).empty())
    ThermoRecalcPending = 1;
}

void Cwm_TERMODYNAMIKKDlg::EditEquationList(UINT id) {
  ApplyListEdit(*this, editor_, kEditButtons.OperationOf(id),
                {ReadField(FieldText(*this, kEquationField), kThermoEquationReadLength)}, kEquationList,
                kEquationField);
}

void Cwm_TERMODYNAMIKKDlg::OpenThermoData() { RunThermoDataDialog(this); }
