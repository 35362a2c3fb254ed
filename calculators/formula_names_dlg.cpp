#include "calculators/formula_names_dlg.h"

#include "calculators/molecular_calculator_logic.h"
#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"

namespace {

constexpr int kNameField = 10167;
constexpr int kFormulaField = 10165;
constexpr int kNameList = 10120;
constexpr int kBeforeButton = 10173;
constexpr int kAfterButton = 10174;
constexpr int kReplaceButton = 10179;
constexpr int kDeleteButton = 10144;
constexpr int kClearButton = 10176;
constexpr ListEditButtons kEditButtons{kBeforeButton, kAfterButton, kReplaceButton, kDeleteButton};

constexpr EnglishText kEnglishTexts[] = {
    {2, "Close"},          {kBeforeButton, "Before"}, {kAfterButton, "After"}, {kReplaceButton, "Replace"},
    {kDeleteButton, "Delete"}, {kClearButton, "Erase text"}, {109, "Edit list box"},  {110, "Add name"},
    {111, "Name :"},       {112, "Formula :"},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_MOLCLC2Dlg, Cwm_MOLCLC2BaseDlg)
  ON_CONTROL_RANGE(BN_CLICKED, kBeforeButton, kAfterButton, EditFormulaNames)
  ON_CONTROL_RANGE(BN_CLICKED, kReplaceButton, kReplaceButton, EditFormulaNames)
  ON_CONTROL_RANGE(BN_CLICKED, kDeleteButton, kDeleteButton, EditFormulaNames)
  ON_BN_CLICKED(kClearButton, ClearFormulaNameFields)
  ON_LBN_DBLCLK(kNameList, ShowFormulaNameRecord)
END_MESSAGE_MAP()

Cwm_MOLCLC2Dlg::Cwm_MOLCLC2Dlg(const char* name, CWnd* parent)
    : Cwm_MOLCLC2BaseDlg(name, parent), editor_(NamedFormulaEditorConfig()) {}

int Cwm_MOLCLC2Dlg::InitUserDialog() {
  ListBoxModel list(GetDlgItem(kNameList)->m_hWnd);
  editor_.Load(list);
  SetEnglishTexts(*this, "MOLECULAR CALCULATOR - NAME AND FORMULA", kEnglishTexts);
  LimitFieldText(*this, {kNameField, kFormulaField}, static_cast<int>(kFormulaNameLength));
  return 1;
}

void Cwm_MOLCLC2Dlg::ShowFormulaNameRecord() {
  const ListBoxModel list(GetDlgItem(kNameList)->m_hWnd);
  const int selected = list.SelectedIndex();
  if (selected < 0) return;
  if (const auto named = FindNamedFormula(list.Text(selected))) {
    SetFieldText(*this, kNameField, named->name);
    SetFieldText(*this, kFormulaField, named->formula);
  }
}

void Cwm_MOLCLC2Dlg::ClearFormulaNameFields() {
  SetFieldText(*this, kFormulaField, "");
  SetFieldText(*this, kNameField, "");
}

void Cwm_MOLCLC2Dlg::EditFormulaNames(UINT id) {
  ApplyListEdit(*this, editor_, kEditButtons.OperationOf(id),
                NamedFormulaFields(FieldText(*this, kNameField), FieldText(*this, kFormulaField)), kNameList,
                kNameField);
}
