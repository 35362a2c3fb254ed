#include "solution/thermo_data_dlg.h"

#include "framework/dialog_fields.h"
#include "solution/thermo_data_logic.h"

namespace {

constexpr int kFormulaField = 10165, kEnglishField = 10166, kNorwegianField = 10167;
constexpr int kNumberFields[] = {10168, 10169, 10170, 10171};
constexpr int kCaloriesButton = 10279;

constexpr EnglishText kEnglishTexts[] = {
    {115, "Name:"}, {116, "Trivial name etc.:"}, {121, "Formula:"}, {125, "Edit list box"}, {133, "Add formula"},
};
constexpr RecordLineField kRecordFields[] = {
    {2, kFormulaField},     {3, kEnglishField},     {4, kNorwegianField},   {6, kNumberFields[0]},
    {7, kNumberFields[1]}, {8, kNumberFields[2]}, {9, kNumberFields[3]},
};
constexpr FieldLimit kFieldLimits[] = {
    {kFormulaField, kThermoDataTextLength},     {kEnglishField, kThermoDataTextLength},
    {kNorwegianField, kThermoDataTextLength},   {kNumberFields[0], kThermoDataNumberLength},
    {kNumberFields[1], kThermoDataNumberLength}, {kNumberFields[2], kThermoDataNumberLength},
    {kNumberFields[3], kThermoDataNumberLength},
};
constexpr int kErasedFields[] = {kFormulaField,    kEnglishField,    kNorwegianField, kNumberFields[0],
                                 kNumberFields[1], kNumberFields[2], kNumberFields[3]};
constexpr RecordEditorLayout kLayout{kFormulaField, "THERMOCHEMISTRY - THERMOCHEMICAL DATA", kEnglishTexts,
                                     kRecordFields, kFieldLimits, kErasedFields};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_TERMODATADlg, Cwm_TERMODATABaseDlg)
  ON_BN_CLICKED(kCaloriesButton, ConvertCaloriesToJoules)
END_MESSAGE_MAP()

Cwm_TERMODATADlg::Cwm_TERMODATADlg(const char* name, CWnd* parent)
    : Cwm_TERMODATABaseDlg(kLayout, ThermoDataEditorConfig(), name, parent) {}

void Cwm_TERMODATADlg::ConvertCaloriesToJoules() {
  for (const int id : kNumberFields) SetFieldText(*this, id, CaloriesToJoules(FieldText(*this, id)));
}

void Cwm_TERMODATADlg::StoreRecord(ListEditorOperation operation) {
  BlankKeyBackslash();
  const ThermoDataFields fields{FieldText(*this, kFormulaField),    FieldText(*this, kEnglishField),
                                FieldText(*this, kNorwegianField),  FieldText(*this, kNumberFields[0]),
                                FieldText(*this, kNumberFields[1]), FieldText(*this, kNumberFields[2]),
                                FieldText(*this, kNumberFields[3])};
  const ThermoDataCheck check = CheckThermoDataFields(fields);
  if (ShowRefusals(check.messages)) return;

  const std::vector<std::string> lines = ThermoDataRecordLines(fields, check.key);
  const ListEditResult result = ApplyEdit(operation, lines);
  if (result.outcome != ListEditOutcome::SelectionMissing && result.outcome != ListEditOutcome::EntryChanged)
    SetFieldText(*this, kFormulaField, check.key);
  if (RewriteTried(result))
    for (int i = 0; i < 4; ++i) SetFieldText(*this, kNumberFields[i], lines[static_cast<std::size_t>(5 + i)]);
  ShowTrebinMessage(*this, result.message);
}
