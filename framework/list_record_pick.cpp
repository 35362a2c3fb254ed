#include "framework/list_record_pick.h"

#include <utility>

#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"

namespace {

RecordListEditor::Picked PickShowingWhyNot(const CWnd& dialog, const RecordListEditor& editor, int listId,
                                           int keyFieldId, int lastLine) {
  ListBoxModel list(GetDlgItem(dialog.m_hWnd, listId));
  const std::string shownKey = keyFieldId != 0 ? FieldText(dialog, keyFieldId) : std::string();
  RecordListEditor::Picked picked = editor.Pick(list, lastLine, shownKey);
  ShowTrebinMessage(dialog, picked.message);
  return picked;
}

}  // namespace

std::optional<std::vector<std::string>> PickListedRecord(const CWnd& dialog, const RecordListEditor& editor,
                                                         int listId, int keyFieldId, int lastLine) {
  RecordListEditor::Picked picked = PickShowingWhyNot(dialog, editor, listId, keyFieldId, lastLine);
  ShowTrebinMessage(dialog, picked.cutLineMessage);
  if (!picked.cutLineMessage.empty()) return std::nullopt;
  return std::move(picked.lines);
}

std::optional<std::vector<std::string>> EditorRecordPick::Pick(const CWnd& dialog, const RecordListEditor& editor,
                                                               int listId, int keyFieldId, int lastLine) {
  RecordListEditor::Picked picked = PickShowingWhyNot(dialog, editor, listId, keyFieldId, lastLine);
  if (!picked.lines) return std::nullopt;
  refusal_ = std::move(picked.cutLineMessage);
  ShowTrebinMessage(dialog, refusal_);
  return std::move(picked.lines);
}

bool EditorRecordPick::RefusesSave(const CWnd& dialog, ListEditorOperation operation) const {
  if (operation == ListEditorOperation::Delete) return false;
  ShowTrebinMessage(dialog, refusal_);
  return !refusal_.empty();
}
