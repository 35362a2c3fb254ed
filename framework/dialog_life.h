// How dialogs live. A modal tool runs through its run function:
//
//   int RunBalanceDialog(CWnd* parent) { return RunModalDialog<Cwm_BalansereDlg>("BALANSERE", parent); }
//
// and a modeless window has one global pointer and one show function:
//
//   Cwm_EgenskaperDlg* ElementPropertiesWindow = nullptr;
//   Cwm_EgenskaperDlg* ShowElementPropertiesDialog(CWnd* parent) {
//     return ShowModelessDialog(ElementPropertiesWindow, "EGENSKAPER", parent);
//   }
#pragma once

#include "framework/sim_modeless_dlg.h"

// Message 4001 with the template name (hand icon) over the active window.
void ReportDialogNotCreated(const char* template_name);

// Constructs the dialog with its template name and parent, runs it modally and returns the modal result: IDOK
// or IDCANCEL as it was closed, -1 (after message 4001) when it could not be created.
template <typename Dialog>
int RunModalDialog(const char* template_name, CWnd* parent) {
  Dialog dialog(template_name, parent);
  const auto result = static_cast<int>(dialog.DoModal());
  if (result == -1) ReportDialogNotCreated(template_name);
  return result;
}

// Shows and focuses the live window of `instance`, or creates a new one owned by `parent`'s top-level window.
// The pointer is cleared when the object deletes itself after its window is gone, so a closed window comes
// back fresh. None (after message 4001, nothing kept) when the window cannot be created.
template <typename Dialog>
Dialog* ShowModelessDialog(Dialog*& instance, const char* template_name, CWnd* parent) {
  if (instance && IsWindow(instance->m_hWnd)) {
    instance->ShowWindow(SW_SHOW);
    instance->SetFocus();
    return instance;
  }
  auto* dialog = new Dialog;
  instance = dialog;
  dialog->SetForgetAction([&instance, dialog] {
    if (instance == dialog) instance = nullptr;
  });
  if (dialog->Create(template_name, parent)) {
    dialog->ShowWindow(SW_SHOW);
    return dialog;
  }
  // A window made and destroyed during the creation has deleted the object already, clearing the pointer.
  if (instance == dialog) delete dialog;
  ReportDialogNotCreated(template_name);
  return nullptr;
}
