#include "solution/acid_constants_dlg.h"

#include <string>

#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "solution/balance_limits_setting.h"
#include "solution/solubility_data_logic.h"

namespace {

constexpr int kFormula = 10165, kEnglishName = 10167, kNorwegianName = 10166, kLineFive = 10214, kIon = 10189,
              kConjugate = 10190, kK = 10192, kTemperature = 10191, kPK = 10254;
constexpr int kList = 10120;
constexpr int kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144, kErase = 10176, kConvert = 10255;
constexpr ListEditButtons kEditButtons{kBefore, kAfter, kReplace, kDelete};

// Record line of each field.
constexpr std::pair<int, int> kRecordFields[] = {
    {1, kFormula}, {2, kEnglishName}, {3, kNorwegianName}, {5, kLineFive},
    {6, kIon},     {7, kConjugate},   {8, kK},             {9, kTemperature},
};

constexpr EnglishText kEnglishTexts[] = {
    {100, "Name:"},
    {101, "Trivial name etc.:"},
    {104, "Equation of dissociation"},
    {102, "Formula                                         "
          "                                         H3O+ / OH-"},
    {kConvert, "Convert K<->pK"},
    {kBefore, "Before"},
    {kAfter, "After"},
    {kReplace, "Replace"},
    {kDelete, "Delete"},
    {kErase, "Erase text"},
    {103, "Edit list box"},
    {134, "Add formula"},
    {2, "Close"},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_SYREKONSTDlg, Cwm_SYREKONSTBaseDlg)
  ON_CONTROL_RANGE(BN_CLICKED, kBefore, kAfter, EditRecords)
  ON_CONTROL_RANGE(BN_CLICKED, kReplace, kReplace, EditRecords)
  ON_CONTROL_RANGE(BN_CLICKED, kDelete, kDelete, EditRecords)
  ON_LBN_DBLCLK(kList, ShowSelectedRecord)
  ON_BN_CLICKED(kErase, EraseFields)
  ON_BN_CLICKED(kConvert, ConvertConstant)
  ON_EN_SETFOCUS(kK, ClearPK)
  ON_EN_SETFOCUS(kPK, ClearK)
END_MESSAGE_MAP()

Cwm_SYREKONSTDlg::Cwm_SYREKONSTDlg(const char* name, CWnd* parent)
    : Cwm_SYREKONSTBaseDlg(name, parent), editor_(AcidConstantsEditorConfig()) {}

int Cwm_SYREKONSTDlg::InitUserDialog() {
  ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  editor_.Load(list);
  SetEnglishTexts(*this, "WEAK ACID/BASE - ACID/BASE DATA", kEnglishTexts);
  LimitFieldText(*this, {kFormula, kIon, kConjugate, kK, kTemperature, kPK}, static_cast<int>(kRecordFieldLength));
  LimitFieldText(*this, {kEnglishName, kNorwegianName}, static_cast<int>(kRecordNameLength));
  return 1;
}

AcidConstantsFields Cwm_SYREKONSTDlg::ReadFields() const {
  return {FieldText(*this, kFormula), FieldText(*this, kEnglishName), FieldText(*this, kNorwegianName),
          FieldText(*this, kIon),     FieldText(*this, kConjugate),   FieldText(*this, kK),
          FieldText(*this, kTemperature), FieldText(*this, kPK)};
}

void Cwm_SYREKONSTDlg::ShowSelectedRecord() {
  const ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  const int selected = list.SelectedIndex();
  if (selected < 0) return;
  SetFieldText(*this, kPK, "");  // a record without K must not take one from the pK shown before
  if (const auto lines = editor_.FindRecord(list.Text(selected), 9))
    for (const auto& [line, id] : kRecordFields) SetFieldText(*this, id, (*lines)[static_cast<std::size_t>(line)]);
  ConvertConstant();
}

void Cwm_SYREKONSTDlg::EraseFields() {
  for (const int id : {kFormula, kEnglishName, kNorwegianName, kIon, kConjugate, kLineFive, kK, kTemperature, kPK})
    SetFieldText(*this, id, "");
}

void Cwm_SYREKONSTDlg::ConvertConstant() {
  const KConversion conversion = ConvertKAndPK(FieldText(*this, kK), FieldText(*this, kPK));
  if (conversion.k) SetFieldText(*this, kK, *conversion.k);
  if (conversion.pk) SetFieldText(*this, kPK, *conversion.pk);
  ShowTrebinMessage(*this, conversion.message);
}

void Cwm_SYREKONSTDlg::ClearPK() { SetFieldText(*this, kPK, ""); }
void Cwm_SYREKONSTDlg::ClearK() { SetFieldText(*this, kK, ""); }

void Cwm_SYREKONSTDlg::EditRecords(UINT id) {
  const ListEditorOperation operation = kEditButtons.OperationOf(id);
  if (operation == ListEditorOperation::Delete) {
    ApplyListEdit(*this, editor_, operation, {}, kList, kFormula);
    return;
  }
  if (const std::string key = FieldText(*this, kFormula); !key.empty() && key[0] == '\\')
    SetFieldText(*this, kFormula, " " + key.substr(1));
  AcidConstantsFields fields = ReadFields();
  PutWaterIonFirst(fields);
  SetFieldText(*this, kIon, fields.ion);
  SetFieldText(*this, kConjugate, fields.conjugate);
  const std::vector<std::string> problems = CheckAcidConstantsRecord(fields, CurrentBalanceLimits());
  for (const std::string& message : problems) ShowTrebinMessage(*this, message);
  if (!problems.empty()) return;
  for (auto [text, fieldId] : {std::pair{&fields.k, kK}, {&fields.pk, kPK}, {&fields.temperature, kTemperature}}) {
    *text = CleanRecordField(*text, kRecordNameLength);
    SetFieldText(*this, fieldId, *text);
  }
  ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  const ListEditResult result = editor_.Apply(operation, AcidConstantsRecordLines(fields), list);
  if (result.keyFieldText) SetFieldText(*this, kFormula, *result.keyFieldText);
  if (result.outcome == ListEditOutcome::Done) ConvertConstant();
  ShowTrebinMessage(*this, result.message);
}
