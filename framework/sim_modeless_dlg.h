// CSimModelessDlg: the framework base of every modeless dialog. Allocated by its show function, created by
// Create; OK and Cancel destroy the window, and the object deletes itself once the window is gone.
#pragma once

#include <functional>

#include "framework/dialog_behaviour.h"
#include "platform/afx/dialog.h"

class CSimModelessDlg : public CSimDialogBehaviour<CDialog> {
 public:
  CSimModelessDlg() = default;
  // Runs the forget action first (it clears the show function's window pointer).
  ~CSimModelessDlg() override;

  // The window from the template, owned by the parent's top-level window (CreateModelessDialog).
  BOOL Create(const char* template_name, CWnd* parent) override;
  using CDialog::Create;
  // Saves the dialog data, then destroys the window; no modal loop to end.
  void OnOK() override;
  void OnCancel() override;

  // What the object's deletion must undo beyond itself: set by the show function.
  void SetForgetAction(std::function<void()> forget) { forget_ = std::move(forget); }

 protected:
  void PostNcDestroy() override { delete this; }

 private:
  std::function<void()> forget_;
};

// The class library's modeless creation of a dialog; non-zero when the window was created.
BOOL CreateModelessDialog(CDialog* dialog, const char* template_name, CWnd* parent);
