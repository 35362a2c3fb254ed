// CRecordEditorDlg: the framework base of a modal dialog that edits the records of a data file through a
// RecordListEditor. Its template has the file's keys in list 10120, the buttons Before 10173, After 10174,
// Replace 10179 and Delete 10144, "Erase text" 10176 and Close. On opening it fills the list, sets the English
// texts and the field limits; a double click on an entry shows its record in the fields (EditorRecordPick: an
// entry another program removed is reported and the list read again, a record with a line read in pieces is
// said and no save made from it), "Erase text" empties the fields, Delete
// removes the selected record and shows the editor's message, and Before, After and Replace hand over to
// StoreRecord, which checks the fields and stores them with ApplyEdit.
//
//   class Cwm_REDOXDATBaseDlg : public CGeneratedDialog<CRecordEditorDlg> { ... };
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"
#include "chemcore/shown_record.h"
#include "framework/dialog_fields.h"
#include "framework/list_record_pick.h"
#include "framework/sim_modal_dlg.h"

struct FieldLimit {
  int id;
  int bytes;
};

// A record line and the field that shows it.
struct RecordLineField {
  int line;
  int field;
};

struct RecordEditorLayout {
  int keyField;  // where a key the editor changed is written back
  const char* englishCaption;
  std::span<const EnglishText> englishTexts;  // besides the list buttons' and Close's, which are set here
  std::span<const RecordLineField> recordFields;  // what a double click shows
  std::span<const FieldLimit> fieldLimits;
  std::span<const int> erasedFields;  // what "Erase text" empties
};

class CRecordEditorDlg : public CSimModalDlg {
 public:
  CRecordEditorDlg(const RecordEditorLayout& layout, RecordListEditorConfig config, const char* name, CWnd* parent);
  BOOL OnInitDialog() override;

 protected:
  // The lines of the record of the entry just double-clicked, as the file holds it, into their fields.
  virtual void ShowRecord(const std::vector<std::string>& lines);
  // Before, After or Replace: the fields checked and stored through ApplyEdit.
  virtual void StoreRecord(ListEditorOperation operation) = 0;

  // True when the field still shows what it showed of the record last double-clicked, as the store began.
  bool FieldUnchanged(int field) const;
  // The field's line is stored from the field's text even when the field is unchanged.
  void TreatAsChanged(int field);
  // A key typed with a leading '\' (which would end a record) gets a blank there, in its field.
  void BlankKeyBackslash() const;
  // Each message in a box, in order; true when there was one, so that nothing is stored.
  bool ShowRefusals(const std::vector<std::string>& messages) const;
  // The operation on the list and the file, a key the editor changed written back into the key field; each
  // line whose field the user left as the record showed it is stored as the file held it. The caller shows
  // result.message.
  ListEditResult ApplyEdit(ListEditorOperation operation, std::vector<std::string> lines) const;
  // ApplyEdit, then the editor's message.
  void ApplyEditShowingMessage(ListEditorOperation operation, std::vector<std::string> lines) const;
  // True when the edit went as far as rewriting the file, whether or not that succeeded.
  static bool RewriteTried(const ListEditResult& result);

 private:
  void ShowSelectedRecord();
  void EraseFields();
  void EditRecords(UINT id);
  // What the record fields hold, by record line.
  std::vector<std::optional<std::string>> HeldLines() const;
  std::optional<std::size_t> LineIndexOf(int field) const;  // where HeldLines() has the field

  RecordEditorLayout layout_;
  RecordListEditor editor_;
  EditorRecordPick pick_;
  ShownRecord shown_;
  std::vector<std::optional<std::string>> heldAtStore_;
  DECLARE_MESSAGE_MAP()
};
