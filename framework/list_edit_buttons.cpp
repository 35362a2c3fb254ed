#include "framework/list_edit_buttons.h"

#include <utility>

#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"

ListEditorOperation ListEditButtons::OperationOf(UINT id) const {
  const int pressed = static_cast<int>(id);
  if (pressed == before) return ListEditorOperation::Before;
  if (pressed == replace) return ListEditorOperation::Replace;
  if (pressed == remove) return ListEditorOperation::Delete;
  return ListEditorOperation::After;
}

ListEditResult EditList(const CWnd& dialog, const RecordListEditor& editor, ListEditorOperation operation,
                        std::vector<std::string> fields, int listId, int keyFieldId) {
  ListBoxModel list(GetDlgItem(dialog.m_hWnd, listId));
  ListEditResult result = editor.Apply(operation, std::move(fields), list);
  if (result.keyFieldText) SetFieldText(dialog, keyFieldId, *result.keyFieldText);
  if (result.outcome == ListEditOutcome::EntryChanged) PickSelectedEntryAgain(dialog, listId);
  return result;
}

void PickSelectedEntryAgain(const CWnd& dialog, int listId) {
  SendMessage(dialog.m_hWnd, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(listId), LBN_DBLCLK),
              reinterpret_cast<LPARAM>(GetDlgItem(dialog.m_hWnd, listId)));
}

void ApplyListEdit(const CWnd& dialog, const RecordListEditor& editor, ListEditorOperation operation,
                   std::vector<std::string> fields, int listId, int keyFieldId) {
  ShowTrebinMessage(dialog, EditList(dialog, editor, operation, std::move(fields), listId, keyFieldId).message);
}

void ShowSelectedListLine(const CWnd& dialog, const RecordListEditor& editor, int listId, int fieldId) {
  const ListBoxModel list(GetDlgItem(dialog.m_hWnd, listId));
  const int selected = list.SelectedIndex();
  if (selected < 0) return;
  SetFieldText(dialog, fieldId, list.Text(selected));
  ShowTrebinMessage(dialog, editor.CutLineMessage(selected));
}
