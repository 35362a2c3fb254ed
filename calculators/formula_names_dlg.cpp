/*
 * Configures the name-and-formula record editor of the molecular calculator. kLayout ties the name
 * and formula fields to their record lines, text limits and erase order. StoreRecord packs both
 * field texts into a record and applies the chosen operation, showing any message.
 */
#include "calculators/formula_names_dlg.h"

#include "calculators/molecular_calculator_logic.h"
#include "framework/dialog_fields.h"

namespace {

constexpr int kNameField = 10167;
constexpr int kFormulaField = 10165;
// Both fields share the record's kFormulaNameLength limit.
constexpr int kFieldLength = static_cast<int>(kFormulaNameLength);

constexpr EnglishText kEnglishTexts[] = {
    {109, "Edit list box"}, {110, "Add name"}, {111, "Name :"}, {112, "Formula :"},
};
constexpr RecordLineField kRecordFields[] = {{kFormulaNameLine, kNameField}, {kNamedFormulaLine, kFormulaField}};
constexpr FieldLimit kFieldLimits[] = {{kNameField, kFieldLength}, {kFormulaField, kFieldLength}};
constexpr int kErasedFields[] = {kFormulaField, kNameField};
constexpr RecordEditorLayout kLayout{kNameField, "MOLECULAR CALCULATOR - NAME AND FORMULA", kEnglishTexts,
                                     kRecordFields, kFieldLimits, kErasedFields};

}  // namespace

Cwm_MOLCLC2Dlg::Cwm_MOLCLC2Dlg(const char* name, CWnd* parent)
    : Cwm_MOLCLC2BaseDlg(kLayout, NamedFormulaEditorConfig(), name, parent) {}

void Cwm_MOLCLC2Dlg::StoreRecord(ListEditorOperation operation) {
  ApplyEditShowingMessage(operation, NamedFormulaFields(FieldText(*this, kNameField), FieldText(*this, kFormulaField)));
}
