// CDialog: a dialog window from a template, run modally (DoModal) or modeless (Create). IDOK and IDCANCEL go
// to the virtual OnOK and OnCancel; WM_INITDIALOG to the virtual OnInitDialog.
#pragma once

#include <string>

#include "platform/afx/wnd.h"
#include "platform/dialogs/dialog.h"

class CDialog;

// Dialog data exchange: the direction and the dialog.
class CDataExchange {
 public:
  CDataExchange(CWnd* dialog, BOOL save_and_validate) : m_bSaveAndValidate(save_and_validate), m_pDlgWnd(dialog) {}
  BOOL m_bSaveAndValidate;
  CWnd* m_pDlgWnd;
};

class CDialog : public CWnd {
 public:
  CDialog() = default;
  explicit CDialog(const char* template_name, CWnd* parent = nullptr);
  explicit CDialog(UINT template_id, CWnd* parent = nullptr);

  // Runs the dialog with the parent's top-level window (else the main window) as owner; returns EndDialog's
  // result, -1 when the template is missing or the window cannot be created.
  virtual INT_PTR DoModal();
  // Creates the dialog modeless; FALSE when it cannot be created.
  virtual BOOL Create(const char* template_name, CWnd* parent = nullptr);
  BOOL Create(UINT template_id, CWnd* parent = nullptr);
  using CWnd::Create;
  void EndDialog(int result);

  // The focus answer: TRUE gives the focus to the first tab stop.
  virtual BOOL OnInitDialog();
  // UpdateData(TRUE), then EndDialog(IDOK).
  virtual void OnOK();
  // EndDialog(IDCANCEL).
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange*) {}
  BOOL UpdateData(BOOL save_and_validate = TRUE);
  // The dialog keyboard interface for messages of this dialog.
  BOOL PreTranslateMessage(MSG* msg) override;

  void NextDlgCtrl() const;
  void PrevDlgCtrl() const;
  void GotoDlgCtrl(CWnd* control);
  void SetDefID(UINT id);
  DWORD GetDefID() const;
  void MapDialogRect(RECT* rect) const;

  const char* m_lpszTemplateName = nullptr;
  CWnd* m_pParentWnd = nullptr;

 protected:
  LRESULT HandleInitDialog(WPARAM wParam, LPARAM lParam);

 private:
  void SetTemplateName(std::string name);

  std::string template_name_;

  DECLARE_MESSAGE_MAP()
};
