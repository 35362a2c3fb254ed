#include "solution/redox_data_dlg.h"

#include "framework/dialog_fields.h"
#include "solution/redox_data_logic.h"

namespace {

constexpr int kEquationField = 10165, kEnglishField = 10167, kNorwegianField = 10166;
constexpr int kPotentialField = 10192, kTemperatureField = 10191;

constexpr EnglishText kEnglishTexts[] = {
    {108, "Comment:"}, {109, "Comment, misc.:"}, {110, "Equation:"}, {119, "Edit list box"}, {120, "Add formula"},
};
constexpr RecordLineField kRecordFields[] = {
    {kRedoxEquationLine, kEquationField}, {2, kEnglishField},       {3, kNorwegianField},
    {kRedoxPotentialLine, kPotentialField}, {kRedoxLastLine, kTemperatureField},
};
constexpr FieldLimit kFieldLimits[] = {
    {kEquationField, kRedoxEquationLength}, {kEnglishField, kRedoxCommentLength},
    {kNorwegianField, kRedoxCommentLength}, {kPotentialField, kRedoxNumberLength},
    {kTemperatureField, kRedoxNumberLength},
};
constexpr int kErasedFields[] = {kEquationField, kEnglishField, kNorwegianField, kPotentialField, kTemperatureField};
constexpr RecordEditorLayout kLayout{kEquationField, "ELECTROCHEMISTRY - ELECTROCHEMICAL DATA", kEnglishTexts,
                                     kRecordFields, kFieldLimits, kErasedFields};

}  // namespace

Cwm_REDOXDATDlg::Cwm_REDOXDATDlg(const char* name, CWnd* parent)
    : Cwm_REDOXDATBaseDlg(kLayout, RedoxDataEditorConfig(), name, parent) {}

void Cwm_REDOXDATDlg::StoreRecord(ListEditorOperation operation) {
  const RedoxDataFields fields{FieldText(*this, kEquationField), FieldText(*this, kEnglishField),
                               FieldText(*this, kNorwegianField), FieldText(*this, kPotentialField),
                               FieldText(*this, kTemperatureField)};
  const std::vector<std::string> lines = RedoxRecordLines(fields);
  const ListEditResult result = ApplyEdit(operation, lines);
  if (RewriteTried(result)) {
    // Record line n sits at index n - 1, and RedoxRecordLines always returns nine lines, so both
    // indices exist.
    SetFieldText(*this, kPotentialField, lines[kRedoxPotentialLine - 1]);
    SetFieldText(*this, kTemperatureField, lines[kRedoxLastLine - 1]);
  }
  ShowTrebinMessage(*this, result.message);
}
