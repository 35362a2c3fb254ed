/*
 * Edits a list of reference records through a key list box, one edit field per record line,
 * list-edit buttons and erase buttons. Double-clicking the list fills the fields through pick_ and
 * snapshots them in shown_, which LineAsShown compares against. Saving checks the field texts
 * against the per-line stored lengths in limits_, then runs CheckFields, before ApplyListEdit
 * changes the list. InitUserDialog loads the list and limits each field to its stored length.
 */
#include "reference/spectrum_reference_editor_dialog.h"

#include <vector>

#include "chemcore/stored_lengths.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "framework/list_load.h"
#include "reference/spectroscopy_list_buttons.h"

namespace {

constexpr int kKeyList = 10120;

std::size_t StoredLength(const RecordListEditorConfig& config, std::size_t line) {
  // Lines beyond the config's storedLengths fall back to keyLength.
  return line < config.storedLengths.size() ? config.storedLengths[line] : config.keyLength;
}

}  // namespace

// Three buttons route to EraseFieldsById, but only the one matching layout_.eraseButton clears
// anything.
BEGIN_MESSAGE_MAP(CReferenceEditorDlg, CGeneratedDialog<CSimModalDlg>)
  ON_LBN_DBLCLK(kKeyList, ShowReferenceRecord)
  ON_LIST_BUTTONS(EditReferenceList)
  ON_CONTROL_RANGE(BN_CLICKED, 10176, 10176, EraseFieldsById)
  ON_CONTROL_RANGE(BN_CLICKED, 10335, 10335, EraseFieldsById)
  ON_CONTROL_RANGE(BN_CLICKED, 10337, 10337, EraseFieldsById)
END_MESSAGE_MAP()

CReferenceEditorDlg::CReferenceEditorDlg(const DialogSetup& setup, const ReferenceEditorLayout& layout,
                                         RecordListEditorConfig config, const char* name, CWnd* parent)
    : CGeneratedDialog(setup, name, parent), layout_(layout), editor_(config) {
  // limits_ gets one stored length per layout line; it is used both for the field limits in
  // InitUserDialog and for the save check in EditReferenceList.
  for (std::size_t line = 0; line < layout_.lineFields.size(); ++line)
    limits_.push_back(StoredLength(config, line));
}

int CReferenceEditorDlg::InitUserDialog() {
  ListBoxModel list(GetDlgItem(kKeyList)->m_hWnd);
  ShowListReadLimit(*this, editor_.ShownFileName(), editor_.Load(list));
  SetEnglishTexts(*this, EnglishCaption(), layout_.englishTexts);
  for (std::size_t line = 0; line < layout_.lineFields.size(); ++line) {
    // A line whose field id is 0 has no field, so it gets no limit and is skipped.
    if (layout_.lineFields[line] != 0)
      LimitFieldText(*this, {layout_.lineFields[line]}, static_cast<int>(limits_[line]));
  }
  return 1;
}

void CReferenceEditorDlg::ShowReferenceRecord() {
  const auto lines =
      pick_.Pick(*this, editor_, kKeyList, layout_.lineFields[0], static_cast<int>(layout_.lineFields.size()));
  // Nothing changes when no record is picked. The picked lines are copied offset by one, so entry
  // 0 is never shown in a field.
  if (!lines) return;
  for (std::size_t line = 0; line < layout_.lineFields.size(); ++line)
    if (layout_.lineFields[line] != 0) SetFieldText(*this, layout_.lineFields[line], (*lines)[line + 1]);
  // shown_ keeps the fields exactly as displayed, for LineAsShown to compare against later.
  shown_ = LineTexts();
}

bool CReferenceEditorDlg::LineAsShown(std::size_t line) const {
  // Before any record is shown, shown_ is empty, so every line counts as changed.
  return line < shown_.size() && FieldText(*this, layout_.lineFields[line]) == shown_[line];
}

void CReferenceEditorDlg::EraseFieldsById(UINT id) {
  if (static_cast<int>(id) != layout_.eraseButton) return;
  for (const int field : layout_.erasedFields) SetFieldText(*this, field, "");
}

std::vector<std::string> CReferenceEditorDlg::LineTexts() const {
  std::vector<std::string> fields;
  for (const int field : layout_.lineFields) fields.push_back(field != 0 ? FieldText(*this, field) : std::string());
  return fields;
}

void CReferenceEditorDlg::EditReferenceList(UINT id) {
  const ListEditorOperation operation = ListButtonOperation(id);
  // pick_ can refuse the operation before any check runs.
  if (pick_.RefusesSave(*this, operation)) return;
  // Delete skips both the length check and CheckFields.
  if (operation != ListEditorOperation::Delete) {
    // A length failure is reported before CheckFields runs, so only one message shows.
    if (!FitsStoredLengths(LineTexts(), limits_)) return ShowTrebinMessage(*this, TextTooLong());
    const std::string message = CheckFields();
    if (!message.empty()) return ShowTrebinMessage(*this, message);
  }
  ApplyListEdit(*this, editor_, operation, LineTexts(), kKeyList, layout_.lineFields[0]);
}
