/*
 * Runs the record editor dialog. Opening loads the list, a double click shows a record's lines in
 * the fields, and the list buttons store or delete records through the editor. While a record is
 * shown, shown_ keeps the lines as read and what the fields held then. During a store,
 * heldAtStore_ snapshots the fields, so lines the user left alone are written as the file held
 * them.
 */
#include "framework/record_editor_dlg.h"

#include <algorithm>
#include <utility>

#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "framework/list_load.h"

namespace {

constexpr int kList = 10120;
constexpr int kEraseButton = 10176;

constexpr EnglishText kButtonTexts[] = {
    {kListBeforeButton, "Before"}, {kListAfterButton, "After"},   {kListReplaceButton, "Replace"},
    {kListDeleteButton, "Delete"}, {kEraseButton, "Erase text"}, {IDCANCEL, "Close"},
};

}  // namespace

BEGIN_MESSAGE_MAP(CRecordEditorDlg, CSimModalDlg)
  ON_LIST_EDIT_BUTTONS(kListButtons, EditRecords)
  ON_LBN_DBLCLK(kList, ShowSelectedRecord)
  ON_BN_CLICKED(kEraseButton, EraseFields)
END_MESSAGE_MAP()

CRecordEditorDlg::CRecordEditorDlg(const RecordEditorLayout& layout, RecordListEditorConfig config, const char* name,
                                   CWnd* parent)
    : CSimModalDlg(name, parent), layout_(layout), editor_(std::move(config)) {}

BOOL CRecordEditorDlg::OnInitDialog() {
  CSimModalDlg::OnInitDialog();
  ListBoxModel list(GetDlgItem(kList)->m_hWnd);
  ShowListReadLimit(*this, editor_.ShownFileName(), editor_.Load(list));
  SetEnglishTexts(*this, layout_.englishCaption, kButtonTexts);
  SetEnglishTexts(*this, layout_.englishCaption, layout_.englishTexts);
  for (const FieldLimit& limit : layout_.fieldLimits) LimitFieldText(*this, {limit.id}, limit.bytes);
  return TRUE;
}

void CRecordEditorDlg::ShowRecord(const std::vector<std::string>& lines) {
  for (const RecordLineField& field : layout_.recordFields)
    SetFieldText(*this, field.field, lines[static_cast<std::size_t>(field.line)]);
}

std::vector<std::optional<std::string>> CRecordEditorDlg::HeldLines() const {
  std::vector<std::optional<std::string>> held;
  for (const RecordLineField& field : layout_.recordFields) {
    held.resize(std::max(held.size(), static_cast<std::size_t>(field.line)));
    held[static_cast<std::size_t>(field.line) - 1] = FieldText(*this, field.field);
  }
  return held;
}

std::optional<std::size_t> CRecordEditorDlg::LineIndexOf(int field) const {
  for (const RecordLineField& shown : layout_.recordFields)
    if (shown.field == field) return static_cast<std::size_t>(shown.line) - 1;
  return std::nullopt;
}

bool CRecordEditorDlg::FieldUnchanged(int field) const {
  const auto line = LineIndexOf(field);
  // Returns false outside a store, because heldAtStore_ is empty then. Also false for a field that
  // no record line maps and for one whose line TreatAsChanged cleared.
  return line && *line < heldAtStore_.size() && *line < shown_.held.size() && heldAtStore_[*line] &&
         shown_.held[*line] == heldAtStore_[*line];
}

void CRecordEditorDlg::TreatAsChanged(int field) {
  if (const auto line = LineIndexOf(field); line && *line < heldAtStore_.size()) heldAtStore_[*line].reset();
}

void CRecordEditorDlg::BlankKeyBackslash() const {
  std::string key = FieldText(*this, layout_.keyField);
  if (key.empty() || key[0] != '\\') return;
  key[0] = ' ';
  SetFieldText(*this, layout_.keyField, key);
}

bool CRecordEditorDlg::ShowRefusals(const std::vector<std::string>& messages) const {
  for (const std::string& message : messages) ShowTrebinMessage(*this, message);
  return !messages.empty();
}

ListEditResult CRecordEditorDlg::ApplyEdit(ListEditorOperation operation, std::vector<std::string> lines) const {
  KeepUnchangedLines(lines, heldAtStore_, shown_);
  return EditList(*this, editor_, operation, std::move(lines), kList, layout_.keyField);
}

void CRecordEditorDlg::ApplyEditShowingMessage(ListEditorOperation operation, std::vector<std::string> lines) const {
  ShowTrebinMessage(*this, ApplyEdit(operation, std::move(lines)).message);
}

bool CRecordEditorDlg::RewriteTried(const ListEditResult& result) {
  return result.outcome == ListEditOutcome::Done || result.outcome == ListEditOutcome::WriteFailed ||
         result.outcome == ListEditOutcome::ChangedElsewhere;
}

void CRecordEditorDlg::ShowSelectedRecord() {
  int lastLine = 0;
  // The highest record line any field shows, passed to the pick as the last line the fields need.
  for (const RecordLineField& field : layout_.recordFields) lastLine = std::max(lastLine, field.line);
  const auto lines = pick_.Pick(*this, editor_, kList, layout_.keyField, lastLine);
  // When the pick yields no lines, the fields and shown_ keep the previous record.
  if (!lines) return;
  ShowRecord(*lines);
  // shown_ drops the first picked entry, so its index i is record line i + 1, the same index
  // HeldLines uses.
  shown_ = {{lines->begin() + 1, lines->end()}, HeldLines()};
}

void CRecordEditorDlg::EraseFields() {
  for (const int id : layout_.erasedFields) SetFieldText(*this, id, "");
}

void CRecordEditorDlg::EditRecords(UINT id) {
  const ListEditorOperation operation = kListButtons.OperationOf(id);
  // Delete needs no fields: it skips the save check and the snapshot and passes no lines.
  if (operation == ListEditorOperation::Delete) return ApplyEditShowingMessage(operation, {});
  if (pick_.RefusesSave(*this, operation)) return;
  // The snapshot lets FieldUnchanged compare the fields as the store began with what they held
  // when the record was shown.
  heldAtStore_ = HeldLines();
  std::vector<bool> unchanged;
  // Taken before StoreRecord, because the store may reformat the fields or call TreatAsChanged.
  for (const RecordLineField& field : layout_.recordFields) unchanged.push_back(FieldUnchanged(field.field));
  StoreRecord(operation);
  // A field the store only reformatted still stands for the line as stored.
  for (std::size_t i = 0; i < unchanged.size(); ++i) {
    const RecordLineField& field = layout_.recordFields[i];
    // The second check leaves out fields that StoreRecord passed to TreatAsChanged.
    if (unchanged[i] && FieldUnchanged(field.field))
      shown_.held[static_cast<std::size_t>(field.line) - 1] = FieldText(*this, field.field);
  }
  // Cleared so that FieldUnchanged answers false until the next store.
  heldAtStore_.clear();
}
