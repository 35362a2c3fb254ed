// A pick in a list editor's list box (double click or selection) that shows the entry's record in the dialog.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"
#include "platform/afx/wnd.h"

// Lines 0..lastLine of the record of the entry selected in list box `listId`, as the file holds it now, for a
// dialog that uses them; none when no entry is selected. When another program deleted or renamed the entry, a
// box says so and the list shows the file again, with the entry selected whose key the field `keyFieldId` shows
// (none when the file has no such entry, or `keyFieldId` is 0: no field shows the key). When one of the lines
// was read in pieces, a box says so and none are given: the lines after it would be taken from the wrong lines.
std::optional<std::vector<std::string>> PickListedRecord(const CWnd& dialog, const RecordListEditor& editor,
                                                         int listId, int keyFieldId, int lastLine);

// The record a record editor's fields show. A record with a line the reader took in pieces shows its later
// lines in the wrong fields: its pick says so in a box, and every save from the fields is refused with that box
// until another record is picked. Delete is not a save.
class EditorRecordPick {
 public:
  // PickListedRecord, but a record with a line read in pieces is given, as read, and said as above.
  std::optional<std::vector<std::string>> Pick(const CWnd& dialog, const RecordListEditor& editor, int listId,
                                               int keyFieldId, int lastLine);
  // True, after the box, when `operation` saves from the fields and they show such a record; Delete passes.
  bool RefusesSave(const CWnd& dialog, ListEditorOperation operation) const;

 private:
  std::string refusal_;
};
