// The chemical database: searches and steps through the records, shows one in its 40 fields, saves,
// overwrites and deletes records, writes the HTML data sheet, and keeps the data-sheet editor and the
// formula information window in step with the record shown. Norwegian in both languages.
#pragma once

#include "reference/chemical_database_setup.h"
#include "reference/database_dialog_logic.h"
#include "reference/database_engine_logic.h"
#include "reference/database_search_message_logic.h"

class Cwm_KjemikaliedatabaseDlg : public Cwm_KjemikaliedatabaseBaseDlg {
 public:
  using Cwm_KjemikaliedatabaseBaseDlg::Cwm_KjemikaliedatabaseBaseDlg;
  int InitUserDialog() override;

 private:
  enum class Operation { kSave, kOverwrite, kDelete, kHtmlStore };

  // Search and steps.
  void OnSearch();
  void OnFindNext();
  void OnFirst();
  void OnPrevious();
  void OnNext();
  void OnLast();
  void OnNextFile();
  void OnPreviousFile();
  void OnClearSearch();
  // Record operations.
  void OnPrepareNew();
  void OnSave();
  void OnOverwrite();
  void OnDelete();
  void OnMakeHtml();
  void OnShowDataSheet();
  void OnShowFormula();
  // Options.
  void OnFormulaMode(UINT id);
  void OnOption(UINT id);
  void OnNumericPropertyFocus();
  void OnFieldKillFocus(UINT id);

  void FillNameCombo();
  // Names the index lines the database does not use (an index refused whole by its size or line count, unusable
  // paths, paths of no regular file) in message boxes; nothing when every line is usable.
  void ReportSkippedIndexLines();
  void FillNumericSearchCombos();
  SearchTexts ReadSearchTexts() const;
  // The fields into a record (the shown record's own text where the user changed nothing); the record's
  // fields into the dialog.
  ChemRecord ReadRecordFields() const;
  RecordFieldTexts CurrentFieldTexts() const;
  void ShowRecord(bool loaded);
  // Moves the cursor by `move` under the hourglass and shows where it stands.
  using ChemCursorMove = bool (*)(const ChemDbContext&, ChemDbCursor&, ChemRecord&);
  void MoveAndShow(ChemCursorMove move);
  // An open data sheet shows the record again (its button pressed while the sheet is marked as following).
  void RefreshOpenDataSheet();
  // Runs the query of the search fields, for "Søke" from the first record, for "-->" from the record after the
  // cursor's; the first record when none qualifies, said in the message field unless the first record qualifies
  // itself. A query refused moves nothing.
  void SearchAndShow(ChemDbSearchPress press);
  // The record at the cursor's place after an operation: where `written` put it, else the next one.
  void ShowAfterOperation(const ChemDbWriteResult& written = {});
  // Checks, questions and the write; false when the user or a check stopped it or the write failed (and said
  // why). `written` gets the write's result.
  bool RunOperation(Operation operation, ChemRecord& record, ChemDbWriteResult* written = nullptr);
  // False, said in a box, when the fields show no record for an overwrite or delete to change: emptied for a new
  // one, none loaded, or for a delete the empty record that deleting a file's last one leaves.
  bool ShowsRecordToChange(ChemDbOperation operation);
  // The formula field as the formula window takes it, and handed to an open window.
  std::string FormulaFieldText() const;
  void HandOverFormula();
  void UpdateFormulaMass();
  void ValidateNumberField(int id);
  void RemoveName(const std::string& name);
  void AddName(const std::string& name);
  void Message(const std::string& text);

  ChemRecord record_;
  bool showsRecord_ = false;  // the fields show record_ as loaded, not emptied for a new record
  RecordFieldTexts shownTexts_;  // what the fields and hazard codes showed of record_

  DECLARE_MESSAGE_MAP()
};
