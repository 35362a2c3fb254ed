#include "solution/thermo_data_dlg.h"

#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "solution/thermo_data_logic.h"

namespace {

constexpr int kFormulaField = 10165, kEnglishField = 10166, kNorwegianField = 10167;
constexpr int kNumberFields[] = {10168, 10169, 10170, 10171};
constexpr int kList = 10120;
constexpr int kBeforeButton = 10173, kAfterButton = 10174, kReplaceButton = 10179, kDeleteButton = 10144;
constexpr int kEraseButton = 10176, kCaloriesButton = 10279;
constexpr ListEditButtons kEditButtons{kBeforeButton, kAfterButton, kReplaceButton, kDeleteButton};

constexpr EnglishText kEnglishTexts[] = {
    {115, "Name:"},          {116, "Trivial name etc.:"}, {121, "Formula:"},        {kBeforeButton, "Before"},
    {kAfterButton, "After"}, {kReplaceButton, "Replace"},  {kDeleteButton, "Delete"}, {kEraseButton, "Erase text"},
    {125, "Edit list box"},  {133, "Add formula"},         {2, "Close"},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_TERMODATADlg, Cwm_TERMODATABaseDlg)
  ON_CONTROL_RANGE(BN_CLICKED, kBeforeButton, kAfterButton, EditThermoData)
  ON_CONTROL_RANGE(BN_CLICKED, kReplaceButton, kReplaceButton, EditThermoData)
  ON_CONTROL_RANGE(BN_CLICKED, kDeleteButton, kDeleteButton, EditThermoData)
  ON_BN_CLICKED(kEraseButton, EraseThermoFields)
  ON_BN_CLICKED(kCaloriesButton, ConvertCaloriesToJoules)
  ON_LBN_DBLCLK(kList, ShowThermoRecord)
END_MESSAGE_MAP()

Cwm_TERMODATADlg::Cwm_TERMODATADlg(const char* name, CWnd* parent)
    : Cwm_TERMODATABaseDlg(name, parent), editor_(ThermoDataEditorConfig()) {}

int Cwm_TERMODATADlg::InitUserDialog() {
  ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  editor_.Load(list);
  SetEnglishTexts(*this, "THERMOCHEMISTRY - THERMOCHEMICAL DATA", kEnglishTexts);
  LimitFieldText(*this, {kFormulaField, kEnglishField, kNorwegianField}, static_cast<int>(kThermoDataTextLength));
  for (const int id : kNumberFields) LimitFieldText(*this, {id}, static_cast<int>(kThermoDataNumberLength));
  return 1;
}

void Cwm_TERMODATADlg::ShowThermoRecord() {
  const ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  const int selected = list.SelectedIndex();
  if (selected < 0) return;
  const auto fields = FindThermoDataFields(editor_, list.Text(selected));
  if (!fields) return;
  SetFieldText(*this, kFormulaField, fields->formula);
  SetFieldText(*this, kEnglishField, fields->nameEnglish);
  SetFieldText(*this, kNorwegianField, fields->nameNorwegian);
  const std::string* numbers[] = {&fields->enthalpy, &fields->gibbsEnergy, &fields->entropy, &fields->heatCapacity};
  for (int i = 0; i < 4; ++i) SetFieldText(*this, kNumberFields[i], *numbers[i]);
}

void Cwm_TERMODATADlg::EraseThermoFields() {
  for (const int id : {kFormulaField, kEnglishField, kNorwegianField}) SetFieldText(*this, id, "");
  for (const int id : kNumberFields) SetFieldText(*this, id, "");
}

void Cwm_TERMODATADlg::ConvertCaloriesToJoules() {
  for (const int id : kNumberFields) SetFieldText(*this, id, CaloriesToJoules(FieldText(*this, id)));
}

void Cwm_TERMODATADlg::EditThermoData(UINT id) {
  const ListEditorOperation operation = kEditButtons.OperationOf(id);
  ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  if (operation == ListEditorOperation::Delete) {
    ShowTrebinMessage(*this, editor_.Apply(operation, {}, list).message);
    return;
  }
  std::string formula = FieldText(*this, kFormulaField);
  if (!formula.empty() && formula[0] == '\\') {
    formula[0] = ' ';
    SetFieldText(*this, kFormulaField, formula);
  }
  const ThermoDataFields fields{formula,
                                FieldText(*this, kEnglishField),
                                FieldText(*this, kNorwegianField),
                                FieldText(*this, kNumberFields[0]),
                                FieldText(*this, kNumberFields[1]),
                                FieldText(*this, kNumberFields[2]),
                                FieldText(*this, kNumberFields[3])};
  const ThermoDataCheck check = CheckThermoDataFields(fields);
  for (const std::string& message : check.messages) ShowTrebinMessage(*this, message);
  if (!check.messages.empty()) return;

  const std::vector<std::string> lines = ThermoDataRecordLines(fields, check.key);
  const ListEditResult result = editor_.Apply(operation, lines, list);
  if (result.outcome != ListEditOutcome::SelectionMissing) SetFieldText(*this, kFormulaField, check.key);
  if (result.outcome == ListEditOutcome::Done || result.outcome == ListEditOutcome::WriteFailed)
    for (int i = 0; i < 4; ++i) SetFieldText(*this, kNumberFields[i], lines[static_cast<std::size_t>(5 + i)]);
  ShowTrebinMessage(*this, result.message);
}
