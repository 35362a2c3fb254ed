// The list-editing buttons of the spectroscopy, dictionary and reference-data dialogs, where the hidden second
// Delete deletes too.
#pragma once

#include "framework/list_button_ids.h"
#include "framework/list_edit_buttons.h"
#include "platform/afx/message_map.h"

// Message-map entries that send a press of any of them to `member(UINT id)`.
#define ON_LIST_BUTTONS(member)                                                           \
  ON_CONTROL_RANGE(BN_CLICKED, kListBeforeButton, kListSecondDeleteButton, member)        \
  ON_CONTROL_RANGE(BN_CLICKED, kListReplaceButton, kListReplaceButton, member)            \
  ON_CONTROL_RANGE(BN_CLICKED, kListDeleteButton, kListDeleteButton, member)

// The edit the button `id` asks for.
inline ListEditorOperation ListButtonOperation(UINT id) {
  constexpr ListEditButtons kButtons{kListBeforeButton, kListAfterButton, kListReplaceButton, kListDeleteButton};
  return static_cast<int>(id) == kListSecondDeleteButton ? ListEditorOperation::Delete : kButtons.OperationOf(id);
}
