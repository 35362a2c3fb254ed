#include "solution/solubility_data_dlg.h"

#include <string>

#include "framework/dialog_fields.h"
#include "solution/balance_limits_setting.h"

namespace {

constexpr int kFormula = 10165, kEnglishName = 10167, kNorwegianName = 10166, kWater = 10214, kCation = 10189,
              kAnion = 10190, kKsp = 10192, kTemperature = 10191;

constexpr EnglishText kEnglishTexts[] = {
    {100, "Name:"},
    {101, "Trivial name etc.:"},
    {109, "Equation of dissociation"},
    {115, "Undissociated component"},
    {102, "Formula                          Cation (+?)         "
          "         Anion (-?)                   crystal water etc."},
    {113, "Solubility product   K"},
    {112, "Edit list box"},
};
constexpr RecordLineField kRecordFields[] = {
    {1, kFormula}, {2, kEnglishName}, {3, kNorwegianName}, {5, kWater},
    {6, kCation},  {7, kAnion},       {8, kKsp},           {9, kTemperature},
};
constexpr FieldLimit kFieldLimits[] = {
    {kFormula, kRecordFieldLength}, {kWater, kRecordFieldLength},       {kCation, kRecordFieldLength},
    {kAnion, kRecordFieldLength},   {kKsp, kRecordFieldLength},         {kTemperature, kRecordFieldLength},
    {kEnglishName, kRecordNameLength}, {kNorwegianName, kRecordNameLength},
};
constexpr int kErasedFields[] = {kFormula, kEnglishName, kNorwegianName, kCation, kAnion,
                                 kWater,   10169,        kKsp,           kTemperature};
constexpr RecordEditorLayout kLayout{kFormula, "SOLUBILITY PRODUCT - SOLUBILITY DATA", kEnglishTexts, kRecordFields,
                                     kFieldLimits, kErasedFields};

}  // namespace

Cwm_SOLUPROClicked100Dlg::Cwm_SOLUPROClicked100Dlg(const char* name, CWnd* parent)
    : Cwm_SOLUPROClicked100BaseDlg(kLayout, SolubilityDataEditorConfig(), name, parent) {}

SolubilityRecordFields Cwm_SOLUPROClicked100Dlg::ReadFields() const {
  return {FieldText(*this, kFormula), FieldText(*this, kEnglishName), FieldText(*this, kNorwegianName),
          FieldText(*this, kWater),   FieldText(*this, kCation),      FieldText(*this, kAnion),
          FieldText(*this, kKsp),     FieldText(*this, kTemperature)};
}

void Cwm_SOLUPROClicked100Dlg::StoreRecord(ListEditorOperation operation) {
  BlankKeyBackslash();
  SolubilityRecordFields fields = ReadFields();
  if (ShowRefusals(CheckSolubilityRecord(fields, CurrentBalanceLimits()))) return;
  // These are cleaned with the same length SolubilityRecordLines uses, so the fields show exactly
  // what is stored.
  fields.ksp = CleanRecordField(fields.ksp, kRecordNameLength);
  fields.temperature = CleanRecordField(fields.temperature, kRecordNameLength);
  SetFieldText(*this, kKsp, fields.ksp);
  SetFieldText(*this, kTemperature, fields.temperature);
  ApplyEditShowingMessage(operation, SolubilityRecordLines(fields));
}
