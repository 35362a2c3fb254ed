#include "framework/dialog_fields.h"

#include "chemcore/language.h"
#include "platform/controls/control_messages.h"
#include "platform/dialogs/message_box.h"

std::string FieldText(const CWnd& dialog, int id) { return GetWindowTextString(GetDlgItem(dialog.m_hWnd, id)); }

void SetFieldText(const CWnd& dialog, int id, const std::string& text) {
  SetDlgItemText(dialog.m_hWnd, id, text.c_str());
}

bool TakeFieldEdit(const CWnd& dialog, int id) {
  if (dialog.SendDlgItemMessage(id, EM_GETMODIFY, 0, 0) == FALSE) return false;
  dialog.SendDlgItemMessage(id, EM_SETMODIFY, FALSE, 0);
  return true;
}

void LimitFieldText(const CWnd& dialog, std::initializer_list<int> ids, int bytes) {
  for (const int id : ids) dialog.SendDlgItemMessage(id, EM_LIMITTEXT, static_cast<WPARAM>(bytes));
}

void SetEnglishTexts(CWnd& dialog, const char* caption, std::span<const EnglishText> texts) {
  if (LanguageCode != kLanguageEnglish) return;
  dialog.SetWindowText(caption);
  for (const EnglishText& text : texts) dialog.SetDlgItemText(text.id, text.text);
}

void ShowTrebinMessage(const CWnd& dialog, const std::string& text) {
  if (!text.empty()) MessageBox(dialog.m_hWnd, text.c_str(), "TREBIN", MB_OK);
}

WaitCursor::WaitCursor() { SetCursor(LoadCursor(nullptr, IDC_WAIT)); }
WaitCursor::~WaitCursor() { SetCursor(LoadCursor(nullptr, IDC_ARROW)); }
