#include "platform/driver/app_entry.h"

#include "platform/afx/afxwin.h"

namespace {

AppEntry g_entry = nullptr;

class EmptyFrameApp : public CWinApp {
 public:
  BOOL InitInstance() override {
    auto* frame = new CFrameWnd;
    if (!frame->Create(nullptr, "TREBIN", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX)) {
      delete frame;
      return FALSE;
    }
    m_pMainWnd = frame;
    frame->ShowWindow(m_nCmdShow);
    frame->UpdateWindow();
    return TRUE;
  }
};

}  // namespace

void SetAppEntry(AppEntry entry) { g_entry = entry; }

AppEntry GetAppEntry() { return g_entry ? g_entry : &RunEmptyFrameApp; }

int RunEmptyFrameApp() {
  EmptyFrameApp app;
  return AfxWinMain();
}
