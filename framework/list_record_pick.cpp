#include "framework/list_record_pick.h"

#include <utility>

#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"

std::optional<std::vector<std::string>> PickListedRecord(const CWnd& dialog, const RecordListEditor& editor,
                                                         int listId, int keyFieldId, int lastLine) {
  ListBoxModel list(GetDlgItem(dialog.m_hWnd, listId));
  const std::string shownKey = keyFieldId != 0 ? FieldText(dialog, keyFieldId) : std::string();
  RecordListEditor::Picked picked = editor.Pick(list, lastLine, shownKey);
  ShowTrebinMessage(dialog, picked.message);
  return std::move(picked.lines);
}
