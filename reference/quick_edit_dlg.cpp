#include "reference/quick_edit_dlg.h"

#include "base/cp1252_literal.h"
#include "framework/click_dialog_button.h"
#include "framework/dialog_fields.h"
#include "framework/dialog_life.h"
#include "platform/controls/button.h"
#include "platform/controls/control_messages.h"
#include "reference/chemical_database_state.h"
#include "reference/data_sheet_dlg.h"
#include "reference/data_sheet_logic.h"
#include "reference/quick_edit_logic.h"
#include "settings/settings.h"

Cwm_PLAKATDlg* QuickEditWindow = nullptr;

namespace {

constexpr int kPhraseList = 10091, kComposed = 10090, kNewPhrase = 10147, kCallDataSheet = 10097;
constexpr int kNewPhraseRead = 251;
constexpr int kTransferRead = 3989;

const char* const kTransferTooLong = "TEKSTFELTINNOLD FOR STORT\n\nReduser tekstmengden før overføring!"_cp;

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_PLAKATDlg, Cwm_PLAKATBaseDlg)
  ON_LBN_SELCHANGE(kPhraseList, OnSelectionChanged)
  ON_BN_CLICKED(10098, OnTransfer)
  ON_BN_CLICKED(kCallDataSheet, OnShowDataSheet)
  ON_BN_CLICKED(10145, OnDeletePhrases)
  ON_BN_CLICKED(10146, OnAddBefore)
  ON_BN_CLICKED(10149, OnAddAfter)
  ON_BN_CLICKED(10089, LoadList)
  ON_BN_CLICKED(10092, LoadList)
  ON_BN_CLICKED(10093, LoadList)
  ON_BN_CLICKED(10094, LoadList)
  ON_BN_CLICKED(10064, LoadList)
  ON_BN_CLICKED(10063, LoadList)
  ON_BN_CLICKED(10099, LoadList)
  ON_BN_CLICKED(10100, LoadList)
  ON_BN_CLICKED(10095, LoadList)
  ON_BN_CLICKED(10096, LoadList)
END_MESSAGE_MAP()

int Cwm_PLAKATDlg::InitUserDialog() {
  QuickEditPending = 0;
  LimitFieldText(*this, {kNewPhrase}, kNewPhraseRead);
  if (QuickEditCategory < 1 || QuickEditCategory > 8) QuickEditCategory = 1;
  for (const QuickEditCategoryFile& category : kQuickEditCategories) {
    if (category.category == QuickEditCategory) CheckDlgButton(category.radioId, BST_CHECKED);
  }
  LoadList();
  return 1;
}

const char* Cwm_PLAKATDlg::CheckedFile() {
  for (const QuickEditCategoryFile& category : kQuickEditCategories) {
    if (IsDlgButtonChecked(category.radioId) == BST_CHECKED) {
      QuickEditCategory = category.category;
      return category.file;
    }
  }
  return nullptr;
}

void Cwm_PLAKATDlg::LoadList() {
  QuickEditText.clear();
  SetFieldText(*this, kComposed, "");
  phrases_.reset();
  ShowPhrases({});
  if (const char* file = CheckedFile()) ShowPhrases(phrases_.emplace(std::filesystem::path(), file).Load());
}

void Cwm_PLAKATDlg::ShowPhrases(const std::vector<std::string>& phrases) {
  HWND list = ::GetDlgItem(m_hWnd, kPhraseList);
  ::SendMessage(list, LB_RESETCONTENT, 0, 0);
  for (const std::string& phrase : phrases)
    ::SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(phrase.c_str()));
}

void Cwm_PLAKATDlg::ShowEdit(const PhraseListEdit& edit) {
  ShowPhrases(edit.phrases);
  HWND list = ::GetDlgItem(m_hWnd, kPhraseList);
  for (const int index : edit.selected) ::SendMessage(list, LB_SETSEL, TRUE, index);
  ShowTrebinMessage(*this, edit.message);
}

std::vector<std::string> Cwm_PLAKATDlg::Items() const {
  HWND list = ::GetDlgItem(m_hWnd, kPhraseList);
  std::vector<std::string> items;
  const auto count = ::SendMessage(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    std::string text(static_cast<std::size_t>(::SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)) + 1, 0);
    ::SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(text.size() - 1);
    items.push_back(text);
  }
  return items;
}

std::vector<int> Cwm_PLAKATDlg::SelectedItems() const {
  HWND list = ::GetDlgItem(m_hWnd, kPhraseList);
  std::vector<int> selected;
  const auto count = ::SendMessage(list, LB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    if (::SendMessage(list, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0) selected.push_back(static_cast<int>(i));
  }
  return selected;
}

void Cwm_PLAKATDlg::OnSelectionChanged() {
  const auto picked = static_cast<int>(SendDlgItemMessage(kPhraseList, LB_GETCARETINDEX, 0, 0));
  if (phrases_ && SendDlgItemMessage(kPhraseList, LB_GETSEL, static_cast<WPARAM>(picked), 0) > 0)
    ShowTrebinMessage(*this, phrases_->CutLineMessage(picked));
  const std::vector<std::string> items = Items();
  std::vector<std::string> chosen;
  for (int index : SelectedItems()) chosen.push_back(items[static_cast<std::size_t>(index)]);
  const ComposedPhrases composed = ComposePhrases(chosen);
  QuickEditText = composed.text;
  if (composed.overflow) ShowTrebinMessage(*this, kSheetTooMuchText);
  SetFieldText(*this, kComposed, QuickEditText);
}

void Cwm_PLAKATDlg::OnTransfer() {
  QuickEditText = FieldText(*this, kComposed).substr(0, kTransferRead);
  if (QuickEditText.size() + DataSheetBuffer.size() >= kDataSheetLimit) return ShowTrebinMessage(*this, kTransferTooLong);
  if (CheckedFile()) QuickEditPending = 1;
  ClickDialogButton(m_hWnd, kCallDataSheet);
}

void Cwm_PLAKATDlg::OnShowDataSheet() { ShowRiskSafetyDialog(this); }

void Cwm_PLAKATDlg::OnDeletePhrases() {
  QuickEditText.clear();
  SetFieldText(*this, kComposed, "");
  if (phrases_) ShowEdit(phrases_->Delete(SelectedItems()));
}

void Cwm_PLAKATDlg::OnAddBefore() { AddPhrase(false); }
void Cwm_PLAKATDlg::OnAddAfter() { AddPhrase(true); }

void Cwm_PLAKATDlg::AddPhrase(bool after) {
  QuickEditText.clear();
  if (phrases_) ShowEdit(phrases_->Add(SelectedItems(), after, FieldText(*this, kNewPhrase).substr(0, kNewPhraseRead)));
}

Cwm_PLAKATDlg* ShowQuickEditDialog(CWnd* owner) { return ShowModelessDialog(QuickEditWindow, "PLAKAT", owner); }
