// CWinApp: the one application object. AfxWinMain runs InitApplication, InitInstance and the message loop; the
// loop's exit code is ExitInstance's.
#pragma once

#include <string>

#include "platform/afx/wnd.h"

class CWinApp : public CCmdTarget {
 public:
  explicit CWinApp(const char* app_name = nullptr);
  ~CWinApp() override;

  CWnd* m_pMainWnd = nullptr;
  const char* m_pszAppName = nullptr;
  HINSTANCE m_hInstance = nullptr;
  int m_nCmdShow = SW_SHOWNORMAL;
  MSG m_msgCur;

  virtual BOOL InitApplication() { return TRUE; }
  virtual BOOL InitInstance() { return TRUE; }
  // Pumps messages until WM_QUIT, then returns ExitInstance().
  virtual int Run();
  // The quit message's exit code.
  virtual int ExitInstance() { return static_cast<int>(m_msgCur.wParam); }
  // Offers the message to its window and each ancestor up to the top-level window.
  virtual BOOL PreTranslateMessage(MSG* msg);
  // One message: FALSE at WM_QUIT.
  virtual BOOL PumpMessage();
  virtual CWnd* GetMainWnd() { return m_pMainWnd; }

  HCURSOR LoadStandardCursor(const char* name) const { return ::LoadCursor(nullptr, name); }
  HCURSOR LoadCursor(const char* name) const { return ::LoadCursor(nullptr, name); }

 private:
  std::string app_name_;
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();
HINSTANCE AfxGetInstanceHandle();
// The program's entry: a failed InitApplication or InitInstance ends at once with 1 (after ExitInstance).
int AfxWinMain();
