// The list-editing buttons of the spectroscopy, dictionary and reference-data dialogs, where the hidden second
// Delete deletes too.
#pragma once

#include "framework/list_button_ids.h"
#include "framework/list_edit_buttons.h"
#include "platform/afx/message_map.h"

// Message-map entries that send a press of any of them to `member(UINT id)`.
#define ON_LIST_BUTTONS(member)              \
  ON_LIST_EDIT_BUTTONS(kListButtons, member) \
  ON_CONTROL_RANGE(BN_CLICKED, kListSecondDeleteButton, kListSecondDeleteButton, member)

// The edit the button `id` asks for.
inline ListEditorOperation ListButtonOperation(UINT id) {
  return static_cast<int>(id) == kListSecondDeleteButton ? ListEditorOperation::Delete : kListButtons.OperationOf(id);
}
