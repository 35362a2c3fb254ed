#include "solution/solubility_data_dlg.h"

#include <string>

#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "solution/balance_limits_setting.h"

namespace {

constexpr int kFormula = 10165, kEnglishName = 10167, kNorwegianName = 10166, kWater = 10214, kCation = 10189,
              kAnion = 10190, kKsp = 10192, kTemperature = 10191;
constexpr int kList = 10120;
constexpr int kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144, kErase = 10176;
constexpr ListEditButtons kEditButtons{kBefore, kAfter, kReplace, kDelete};

// Record line of each field.
constexpr std::pair<int, int> kRecordFields[] = {
    {1, kFormula}, {2, kEnglishName}, {3, kNorwegianName}, {5, kWater},
    {6, kCation},  {7, kAnion},       {8, kKsp},           {9, kTemperature},
};

constexpr EnglishText kEnglishTexts[] = {
    {100, "Name:"},
    {101, "Trivial name etc.:"},
    {109, "Equation of dissociation"},
    {115, "Undissociated component"},
    {102, "Formula                          Cation (+?)         "
          "         Anion (-?)                   crystal water etc."},
    {113, "Solubility product   K"},
    {kBefore, "Before"},
    {kAfter, "After"},
    {kReplace, "Replace"},
    {kDelete, "Delete"},
    {kErase, "Erase text"},
    {112, "Edit list box"},
    {2, "Close"},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_SOLUPROClicked100Dlg, Cwm_SOLUPROClicked100BaseDlg)
  ON_CONTROL_RANGE(BN_CLICKED, kBefore, kAfter, EditRecords)
  ON_CONTROL_RANGE(BN_CLICKED, kReplace, kReplace, EditRecords)
  ON_CONTROL_RANGE(BN_CLICKED, kDelete, kDelete, EditRecords)
  ON_LBN_DBLCLK(kList, ShowSelectedRecord)
  ON_BN_CLICKED(kErase, EraseFields)
END_MESSAGE_MAP()

Cwm_SOLUPROClicked100Dlg::Cwm_SOLUPROClicked100Dlg(const char* name, CWnd* parent)
    : Cwm_SOLUPROClicked100BaseDlg(name, parent), editor_(SolubilityDataEditorConfig()) {}

int Cwm_SOLUPROClicked100Dlg::InitUserDialog() {
  ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  editor_.Load(list);
  SetEnglishTexts(*this, "SOLUBILITY PRODUCT - SOLUBILITY DATA", kEnglishTexts);
  LimitFieldText(*this, {kFormula, kWater, kCation, kAnion, kKsp, kTemperature},
                 static_cast<int>(kRecordFieldLength));
  LimitFieldText(*this, {kEnglishName, kNorwegianName}, static_cast<int>(kRecordNameLength));
  return 1;
}

SolubilityRecordFields Cwm_SOLUPROClicked100Dlg::ReadFields() const {
  return {FieldText(*this, kFormula), FieldText(*this, kEnglishName), FieldText(*this, kNorwegianName),
          FieldText(*this, kWater),   FieldText(*this, kCation),      FieldText(*this, kAnion),
          FieldText(*this, kKsp),     FieldText(*this, kTemperature)};
}

void Cwm_SOLUPROClicked100Dlg::ShowSelectedRecord() {
  const ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  const int selected = list.SelectedIndex();
  if (selected < 0) return;
  if (const auto lines = editor_.FindRecord(list.Text(selected), 9))
    for (const auto& [line, id] : kRecordFields) SetFieldText(*this, id, (*lines)[static_cast<std::size_t>(line)]);
}

void Cwm_SOLUPROClicked100Dlg::EraseFields() {
  for (const int id : {kFormula, kEnglishName, kNorwegianName, kCation, kAnion, kWater, 10169, kKsp, kTemperature})
    SetFieldText(*this, id, "");
}

void Cwm_SOLUPROClicked100Dlg::EditRecords(UINT id) {
  const ListEditorOperation operation = kEditButtons.OperationOf(id);
  if (operation == ListEditorOperation::Delete) {
    ApplyListEdit(*this, editor_, operation, {}, kList, kFormula);
    return;
  }
  if (const std::string key = FieldText(*this, kFormula); !key.empty() && key[0] == '\\')
    SetFieldText(*this, kFormula, " " + key.substr(1));
  SolubilityRecordFields fields = ReadFields();
  const std::vector<std::string> problems = CheckSolubilityRecord(fields, CurrentBalanceLimits());
  for (const std::string& message : problems) ShowTrebinMessage(*this, message);
  if (!problems.empty()) return;
  fields.ksp = CleanRecordField(fields.ksp, kRecordNameLength);
  fields.temperature = CleanRecordField(fields.temperature, kRecordNameLength);
  SetFieldText(*this, kKsp, fields.ksp);
  SetFieldText(*this, kTemperature, fields.temperature);
  ApplyListEdit(*this, editor_, operation, SolubilityRecordLines(fields), kList, kFormula);
}
