/*
 * Keeps the application object in a global and runs its message loop, offering each message to the
 * window objects from its target window up through its ancestors before translating and
 * dispatching it.
 */
#include "platform/afx/win_app.h"

namespace {
CWinApp* g_app = nullptr;
}

CWinApp::CWinApp(const char* app_name) : app_name_(app_name ? app_name : "trebin") {
  m_pszAppName = app_name_.c_str();
  // The newest CWinApp becomes the global; the destructor clears it only while it is still this
  // one.
  g_app = this;
}

CWinApp::~CWinApp() {
  if (g_app == this) g_app = nullptr;
}

int CWinApp::Run() {
  while (PumpMessage()) {
  }
  return ExitInstance();
}

BOOL CWinApp::PumpMessage() {
  // GetMessage returns 0 at WM_QUIT, whose wParam ExitInstance then returns.
  if (!GetMessage(&m_msgCur, nullptr, 0, 0)) return FALSE;
  if (!PreTranslateMessage(&m_msgCur)) {
    TranslateMessage(&m_msgCur);
    DispatchMessage(&m_msgCur);
  }
  return TRUE;
}

BOOL CWinApp::PreTranslateMessage(MSG* msg) {
  for (HWND window = msg->hwnd; window; window = ::GetAncestor(window, GA_PARENT)) {
    if (CWnd* object = CWnd::FromHandlePermanent(window); object && object->PreTranslateMessage(msg)) return TRUE;
  }
  return FALSE;
}

CWinApp* AfxGetApp() { return g_app; }

CWnd* AfxGetMainWnd() { return g_app ? g_app->GetMainWnd() : nullptr; }

HINSTANCE AfxGetInstanceHandle() { return g_app ? g_app->m_hInstance : nullptr; }

int AfxWinMain() {
  CWinApp* app = AfxGetApp();
  if (!app) return 1;
  if (!app->InitApplication() || !app->InitInstance()) {
    app->ExitInstance();
    return 1;
  }
  return app->Run();
}
