// What the three spectroscopy reference editors share: a list of the file's keys, a record shown in the fields
// on double-click, Before/After/Replace/Delete through the list editor, a button that empties the fields. Each
// editor gives the fields of its record lines and its own check.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"
#include "framework/dialog_fields.h"
#include "framework/generated_dialog.h"
#include "framework/list_record_pick.h"
#include "framework/sim_modal_dlg.h"

struct ReferenceEditorLayout {
  std::span<const int> lineFields;  // field of record line i + 1, 0 for a line the editor leaves empty
  int eraseButton;
  std::span<const int> erasedFields;
  std::span<const EnglishText> englishTexts;
};

class CReferenceEditorDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  CReferenceEditorDlg(const DialogSetup& setup, const ReferenceEditorLayout& layout, RecordListEditorConfig config,
                      const char* name, CWnd* parent);
  int InitUserDialog() override;

 protected:
  // The editor's check before a record is stored; it may rewrite fields. The message when it refuses.
  virtual std::string CheckFields() { return {}; }
  // What the fields take, for a field longer than its line is stored (a hand-edited file shows it whole);
  // that is refused before the editor's own check.
  virtual std::string TextTooLong() const = 0;
  virtual const char* EnglishCaption() const = 0;
  // True when the field of record line `line` (0 = line 1) holds what the record last shown holds there.
  bool LineAsShown(std::size_t line) const;

 private:
  // The texts of record lines 1, 2, ... as the fields hold them (empty for a line without a field).
  std::vector<std::string> LineTexts() const;
  void ShowReferenceRecord();
  void EraseFieldsById(UINT id);
  void EditReferenceList(UINT id);

  const ReferenceEditorLayout& layout_;
  RecordListEditor editor_;
  EditorRecordPick pick_;
  std::vector<std::size_t> limits_;  // per record line: what the field may hold, as stored
  std::vector<std::string> shown_;   // the line texts of the record last shown
  DECLARE_MESSAGE_MAP()
};
