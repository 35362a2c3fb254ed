// A pick in a list editor's list box (double click or selection) that shows the entry's record in the dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"
#include "platform/afx/wnd.h"

// Lines 0..lastLine of the record of the entry selected in list box `listId`, as the file holds it now; none
// when no entry is selected. When another program deleted or renamed the entry, a box says so and the list
// shows the file again, with the entry selected whose key the field `keyFieldId` shows (none when the file has
// no such entry, or `keyFieldId` is 0: no field shows the key).
std::optional<std::vector<std::string>> PickListedRecord(const CWnd& dialog, const RecordListEditor& editor,
                                                         int listId, int keyFieldId, int lastLine);
