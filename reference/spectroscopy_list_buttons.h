// The list-editing buttons of the spectroscopy, dictionary and reference-data dialogs: Before, After, Replace
// and Delete, and a second button that deletes too.
#pragma once

#include "calculators/list_edit_buttons.h"
#include "platform/afx/message_map.h"

inline constexpr int kListBeforeButton = 10173;
inline constexpr int kListAfterButton = 10174;
inline constexpr int kListReplaceButton = 10179;
inline constexpr int kListDeleteButton = 10144;
inline constexpr int kListSecondDeleteButton = 10175;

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
