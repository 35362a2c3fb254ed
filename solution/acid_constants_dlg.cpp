#include "solution/acid_constants_dlg.h"

#include <string>

#include "framework/dialog_fields.h"
#include "solution/balance_limits_setting.h"
#include "solution/solubility_data_logic.h"

namespace {

constexpr int kFormula = 10165, kEnglishName = 10167, kNorwegianName = 10166, kLineFive = 10214, kIon = 10189,
              kConjugate = 10190, kK = 10192, kTemperature = 10191, kPK = 10254;
constexpr int kConvert = 10255;

constexpr EnglishText kEnglishTexts[] = {
    {100, "Name:"},
    {101, "Trivial name etc.:"},
    {104, "Equation of dissociation"},
    {102, "Formula                                         "
          "                                         H3O+ / OH-"},
    {kConvert, "Convert K<->pK"},
    {103, "Edit list box"},
    {134, "Add formula"},
};
constexpr RecordLineField kRecordFields[] = {
    {1, kFormula}, {2, kEnglishName}, {3, kNorwegianName}, {5, kLineFive},
    {6, kIon},     {7, kConjugate},   {8, kK},             {9, kTemperature},
};
constexpr FieldLimit kFieldLimits[] = {
    {kFormula, kRecordFieldLength}, {kIon, kRecordFieldLength},         {kConjugate, kRecordFieldLength},
    {kK, kRecordFieldLength},       {kTemperature, kRecordFieldLength}, {kPK, kRecordFieldLength},
    {kEnglishName, kRecordNameLength}, {kNorwegianName, kRecordNameLength},
};
constexpr int kErasedFields[] = {kFormula,  kEnglishName, kNorwegianName, kIon, kConjugate,
                                 kLineFive, kK,           kTemperature,   kPK};
constexpr RecordEditorLayout kLayout{kFormula, "WEAK ACID/BASE - ACID/BASE DATA", kEnglishTexts, kRecordFields,
                                     kFieldLimits, kErasedFields};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_SYREKONSTDlg, Cwm_SYREKONSTBaseDlg)
  ON_BN_CLICKED(kConvert, ConvertConstant)
  ON_EN_CHANGE(kK, ClearPK)
  ON_EN_CHANGE(kPK, ClearK)
END_MESSAGE_MAP()

Cwm_SYREKONSTDlg::Cwm_SYREKONSTDlg(const char* name, CWnd* parent)
    : Cwm_SYREKONSTBaseDlg(kLayout, AcidConstantsEditorConfig(), name, parent) {}

AcidConstantsFields Cwm_SYREKONSTDlg::ReadFields() const {
  return {FieldText(*this, kFormula), FieldText(*this, kEnglishName), FieldText(*this, kNorwegianName),
          FieldText(*this, kIon),     FieldText(*this, kConjugate),   FieldText(*this, kK),
          FieldText(*this, kTemperature), FieldText(*this, kPK)};
}

void Cwm_SYREKONSTDlg::ShowRecord(const std::vector<std::string>& lines) {
  SetFieldText(*this, kPK, "");  // a record without K must not take one from the pK shown before
  Cwm_SYREKONSTBaseDlg::ShowRecord(lines);
  ConvertConstant();
}

void Cwm_SYREKONSTDlg::ConvertConstant() {
  const KConversion conversion = ConvertKAndPK(FieldText(*this, kK), FieldText(*this, kPK));
  if (conversion.k) SetFieldText(*this, kK, *conversion.k);
  if (conversion.pk) SetFieldText(*this, kPK, *conversion.pk);
  ShowTrebinMessage(*this, conversion.message);
}

void Cwm_SYREKONSTDlg::ClearPK() {
  if (TakeFieldEdit(*this, kK)) SetFieldText(*this, kPK, "");
}
void Cwm_SYREKONSTDlg::ClearK() {
  if (TakeFieldEdit(*this, kPK)) SetFieldText(*this, kK, "");
}

void Cwm_SYREKONSTDlg::StoreRecord(ListEditorOperation operation) {
  BlankKeyBackslash();
  AcidConstantsFields fields = ReadFields();
  const std::string ion = fields.ion;
  PutWaterIonFirst(fields);
  // Swapped ions are stored as the fields now show them, unless neither changed (the record then stays).
  if (fields.ion != ion && !(FieldUnchanged(kIon) && FieldUnchanged(kConjugate))) {
    TreatAsChanged(kIon);
    TreatAsChanged(kConjugate);
  }
  SetFieldText(*this, kIon, fields.ion);
  SetFieldText(*this, kConjugate, fields.conjugate);
  if (ShowRefusals(CheckAcidConstantsRecord(fields, CurrentBalanceLimits()))) return;
  for (auto [text, fieldId] : {std::pair{&fields.k, kK}, {&fields.pk, kPK}, {&fields.temperature, kTemperature}}) {
    *text = CleanRecordField(*text, kRecordNameLength);
    SetFieldText(*this, fieldId, *text);
  }
  const ListEditResult result = ApplyEdit(operation, AcidConstantsRecordLines(fields));
  if (result.outcome == ListEditOutcome::Done) ConvertConstant();
  ShowTrebinMessage(*this, result.message);
}
