// The Before, After, Replace and Delete buttons of a dialog that edits a list, and one edit of that list.
#pragma once

#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"
#include "framework/list_button_ids.h"
#include "platform/afx/message_map.h"
#include "platform/afx/wnd.h"

struct ListEditButtons {
  int before, after, replace, remove;
  // After for any id that is none of the others.
  ListEditorOperation OperationOf(UINT id) const;
};

// The four buttons under the ids of framework/list_button_ids.h.
inline constexpr ListEditButtons kListButtons{kListBeforeButton, kListAfterButton, kListReplaceButton,
                                              kListDeleteButton};

// Message-map entries sending each of the four buttons of a constant ListEditButtons to `member(UINT id)`.
#define ON_LIST_EDIT_BUTTONS(buttons, member)                                 \
  ON_CONTROL_RANGE(BN_CLICKED, (buttons).before, (buttons).before, member)   \
  ON_CONTROL_RANGE(BN_CLICKED, (buttons).after, (buttons).after, member)     \
  ON_CONTROL_RANGE(BN_CLICKED, (buttons).replace, (buttons).replace, member) \
  ON_CONTROL_RANGE(BN_CLICKED, (buttons).remove, (buttons).remove, member)

// Applies the operation to the dialog's list box `listId` and the file and writes a key the editor changed
// back into `keyFieldId`; an entry another program changed meanwhile is shown afresh (PickSelectedEntryAgain).
// The caller shows result.message.
ListEditResult EditList(const CWnd& dialog, const RecordListEditor& editor, ListEditorOperation operation,
                        std::vector<std::string> fields, int listId, int keyFieldId);
// EditList, then the editor's message.
void ApplyListEdit(const CWnd& dialog, const RecordListEditor& editor, ListEditorOperation operation,
                   std::vector<std::string> fields, int listId, int keyFieldId);
// The entry selected in list box `listId` picked again, as a double click on it picks it: the dialog shows it.
void PickSelectedEntryAgain(const CWnd& dialog, int listId);
// Writes the selected line of the list box `listId` into the field `fieldId`; nothing when no line is selected.
// A line longer than the reader takes whole is said (RecordListEditor::CutLineMessage).
void ShowSelectedListLine(const CWnd& dialog, const RecordListEditor& editor, int listId, int fieldId);
