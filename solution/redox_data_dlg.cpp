#include "solution/redox_data_dlg.h"

#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "solution/redox_data_logic.h"

namespace {

constexpr int kEquationField = 10165, kEnglishField = 10167, kNorwegianField = 10166;
constexpr int kPotentialField = 10192, kTemperatureField = 10191;
constexpr int kList = 10120;
constexpr int kBeforeButton = 10173, kAfterButton = 10174, kReplaceButton = 10179, kDeleteButton = 10144;
constexpr int kEraseButton = 10176;
constexpr ListEditButtons kEditButtons{kBeforeButton, kAfterButton, kReplaceButton, kDeleteButton};

constexpr EnglishText kEnglishTexts[] = {
    {108, "Comment:"},         {109, "Comment, misc.:"}, {110, "Equation:"},     {kBeforeButton, "Before"},
    {kAfterButton, "After"},   {kReplaceButton, "Replace"}, {kDeleteButton, "Delete"}, {kEraseButton, "Erase text"},
    {119, "Edit list box"},    {120, "Add formula"},     {2, "Close"},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_REDOXDATDlg, Cwm_REDOXDATBaseDlg)
  ON_CONTROL_RANGE(BN_CLICKED, kBeforeButton, kAfterButton, EditRedoxData)
  ON_CONTROL_RANGE(BN_CLICKED, kReplaceButton, kReplaceButton, EditRedoxData)
  ON_CONTROL_RANGE(BN_CLICKED, kDeleteButton, kDeleteButton, EditRedoxData)
  ON_BN_CLICKED(kEraseButton, EraseRedoxFields)
  ON_LBN_DBLCLK(kList, ShowRedoxRecord)
END_MESSAGE_MAP()

Cwm_REDOXDATDlg::Cwm_REDOXDATDlg(const char* name, CWnd* parent)
    : Cwm_REDOXDATBaseDlg(name, parent), editor_(RedoxDataEditorConfig()) {}

int Cwm_REDOXDATDlg::InitUserDialog() {
  ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  editor_.Load(list);
  SetEnglishTexts(*this, "ELECTROCHEMISTRY - ELECTROCHEMICAL DATA", kEnglishTexts);
  LimitFieldText(*this, {kEquationField}, static_cast<int>(kRedoxEquationLength));
  LimitFieldText(*this, {kEnglishField, kNorwegianField}, static_cast<int>(kRedoxCommentLength));
  LimitFieldText(*this, {kPotentialField, kTemperatureField}, static_cast<int>(kRedoxNumberLength));
  return 1;
}

void Cwm_REDOXDATDlg::ShowRedoxRecord() {
  const ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  const int selected = list.SelectedIndex();
  if (selected < 0) return;
  const auto record = FindRedoxRecord(editor_, list.Text(selected));
  if (!record) return;
  SetFieldText(*this, kEquationField, record->equation);
  SetFieldText(*this, kEnglishField, record->commentEnglish);
  SetFieldText(*this, kNorwegianField, record->commentNorwegian);
  SetFieldText(*this, kPotentialField, record->potential);
  SetFieldText(*this, kTemperatureField, record->temperature);
}

void Cwm_REDOXDATDlg::EraseRedoxFields() {
  for (const int id : {kEquationField, kEnglishField, kNorwegianField, kPotentialField, kTemperatureField})
    SetFieldText(*this, id, "");
}

void Cwm_REDOXDATDlg::EditRedoxData(UINT id) {
  const RedoxDataFields fields{FieldText(*this, kEquationField), FieldText(*this, kEnglishField),
                               FieldText(*this, kNorwegianField), FieldText(*this, kPotentialField),
                               FieldText(*this, kTemperatureField)};
  const std::vector<std::string> lines = RedoxRecordLines(fields);
  const ListEditorOperation operation = kEditButtons.OperationOf(id);
  ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  const ListEditResult result = editor_.Apply(operation, lines, list);
  if (result.keyFieldText) SetFieldText(*this, kEquationField, *result.keyFieldText);
  const bool rewritten = result.outcome == ListEditOutcome::Done || result.outcome == ListEditOutcome::WriteFailed;
  if (rewritten && operation != ListEditorOperation::Delete) {
    SetFieldText(*this, kPotentialField, lines[kRedoxPotentialLine - 1]);
    SetFieldText(*this, kTemperatureField, lines[kRedoxLastLine - 1]);
  }
  ShowTrebinMessage(*this, result.message);
}
