/*
 * Rebuilds a combo box's drop-down list from the record keys of a data file. It saves the typed
 * text, reads the file found through the mapped data path and replaces the list with the keys. It
 * then restores the text and hands the path and any read error to the dialog's reports.
 */
#include "solution/record_key_combo.h"

#include <string>

#include "base/paths.h"
#include "chemcore/record_files.h"
#include "framework/dialog_fields.h"
#include "platform/controls/control_messages.h"

namespace {

// The typed text is cut to this many characters before it is written back.
constexpr std::size_t kComboTextLength = 253;

}  // namespace

void RefillRecordKeyCombo(const CWnd& dialog, int comboId, std::string_view fileName, ListReadReports& reports) {
  // The text is saved before CB_RESETCONTENT, because that message also empties the combo's edit
  // field.
  const std::string kept = FieldText(dialog, comboId).substr(0, kComboTextLength);
  const std::filesystem::path path = MapDataPath(fileName);
  const ListFilePieces file = ReadListFilePieces(path);
  HWND combo = ::GetDlgItem(dialog.m_hWnd, comboId);
  SendMessage(combo, CB_RESETCONTENT, 0, 0);
  for (const std::string& key : RecordKeysOf(file, 1))
    SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(key.c_str()));
  SetFieldText(dialog, comboId, kept);
  reports.Tell(dialog, path.generic_string(), file.error);
}
