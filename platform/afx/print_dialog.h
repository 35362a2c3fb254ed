// CPrintDialog: the print dialog as a class-library object; m_pd is the request the caller may adjust before
// DoModal. A dialog that is not set-up only asks for a printer DC (PD_RETURNDC).
#pragma once

#include "platform/afx/wnd.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/print_dialog.h"

class CPrintDialog {
 public:
  explicit CPrintDialog(BOOL print_setup_only,
                        DWORD flags = PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_HIDEPRINTTOFILE |
                                      PD_NOSELECTION,
                        CWnd* parent = nullptr);
  CPrintDialog(const CPrintDialog&) = delete;
  CPrintDialog& operator=(const CPrintDialog&) = delete;

  // IDOK or IDCANCEL. The owner is m_pd.hwndOwner, else the parent's window, else the main window.
  INT_PTR DoModal();
  // The DC the dialog returned; the caller deletes it.
  HDC GetPrinterDC() const { return m_pd.hDC; }
  int GetCopies() const { return m_pd.nCopies; }

  PRINTDLG m_pd;

 private:
  CWnd* parent_ = nullptr;
};
