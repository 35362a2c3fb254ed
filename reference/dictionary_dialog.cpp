/*
 * Runs the dictionary dialog: on opening it loads the language's word file into the list box and
 * caps the word and text fields at their stored lengths. A double-click picks an entry through
 * pick_ and fills the fields. The list buttons build an entry from the fields and hand it, with
 * editor_, to ApplyListEdit.
 */
#include "reference/dictionary_dialog.h"

#include "chemcore/language.h"
#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "framework/list_load.h"
#include "framework/list_record_pick.h"
#include "reference/dictionary_entries_logic.h"
#include "reference/spectroscopy_list_buttons.h"

namespace {

constexpr int kWordList = 10120;
constexpr int kWordField = 10165;
constexpr int kTextField = 10166;
constexpr int kEraseButton = 100;

constexpr EnglishText kEnglishTexts[] = {
    {2, "Close"},
    {102, "Edit word"},
    {kEraseButton, "Erase text"},
    {kListBeforeButton, "Before"},
    {kListAfterButton, "After"},
    {kListReplaceButton, "Replace"},
    {kListDeleteButton, "Delete"},
    {101, "Edit list box"},
    {105, "Add word"},
    {104, "Selection list"},
};

// A leading backslash of the field becomes a blank, in the field too.
std::string FieldWithoutLeadingBackslash(const CWnd& dialog, int id) {
  std::string text = FieldText(dialog, id);
  if (!text.empty() && text[0] == '\\') {
    // The field is rewritten so that it shows the blank the stored line will hold.
    text[0] = ' ';
    SetFieldText(dialog, id, text);
  }
  return text;
}

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_ORDLISTEDlg, Cwm_ORDLISTEBaseDlg)
  ON_LBN_DBLCLK(kWordList, ShowDictionaryEntry)
  ON_BN_CLICKED(kEraseButton, EraseDictionaryFields)
  ON_LIST_BUTTONS(EditDictionary)
END_MESSAGE_MAP()

Cwm_ORDLISTEDlg::Cwm_ORDLISTEDlg(const char* name, CWnd* parent)
    : Cwm_ORDLISTEBaseDlg(name, parent), editor_(DictionaryEditorConfig(LanguageCode)) {}

int Cwm_ORDLISTEDlg::InitUserDialog() {
  ListBoxModel list(GetDlgItem(kWordList)->m_hWnd);
  // Load fills the list box, and its result goes with the editor's shown file name to
  // ShowListReadLimit.
  ShowListReadLimit(*this, editor_.ShownFileName(), editor_.Load(list));
  SetEnglishTexts(*this, "DICTIONARY", kEnglishTexts);
  LimitFieldText(*this, {kWordField}, static_cast<int>(kDictionaryWordLength));
  LimitFieldText(*this, {kTextField}, static_cast<int>(kDictionaryTextLength));
  return 1;
}

void Cwm_ORDLISTEDlg::ShowDictionaryEntry() {
  const auto lines = pick_.Pick(*this, editor_, kWordList, kWordField, kDictionaryEntryLines);
  // No lines when the pick does not succeed; the fields are then left as they are.
  if (!lines) return;
  SetFieldText(*this, kWordField, (*lines)[1]);
  SetFieldText(*this, kTextField, DictionaryShownText((*lines)[3]));
}

void Cwm_ORDLISTEDlg::EraseDictionaryFields() {
  SetFieldText(*this, kWordField, "");
  SetFieldText(*this, kTextField, "");
}

void Cwm_ORDLISTEDlg::EditDictionary(UINT id) {
  const ListEditorOperation operation = ListButtonOperation(id);
  // The save check comes before the fields are read, so a refused save leaves them unchanged.
  if (pick_.RefusesSave(*this, operation)) return;
  const std::string word = FieldWithoutLeadingBackslash(*this, kWordField);
  const std::string text = FieldWithoutLeadingBackslash(*this, kTextField);
  const std::string tooLong = DictionaryTooLongMessage(word, text);
  // A delete goes ahead whatever the field lengths; every other operation stops at the message.
  if (operation != ListEditorOperation::Delete && !tooLong.empty()) return ShowTrebinMessage(*this, tooLong);
  ApplyListEdit(*this, editor_, operation, DictionaryEntryFields(word, text), kWordList, kWordField);
}
