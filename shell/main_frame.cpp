#include "shell/main_frame.h"

#include "shell/client_form.h"

std::string MainWindowClassName;

namespace {

constexpr char kMainWindowClass[] = "TrebinMainWindow";
constexpr char kMainWindowCaption[] = "TREBIN";
// Caption, system menu and minimise box: no sizing border, no maximise box.
constexpr DWORD kMainWindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr UINT kMainMenu = 2;
constexpr UINT kPanePositions[] = {kPaneClient, kPaneLeft, kPaneTop, kPaneRight, kPaneBottom};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_MainBaseWnd, CFrameWnd)
  ON_REGISTERED_MESSAGE(PrivateMessageId, OnPrivateMessage)
  ON_WM_SETFOCUS()
  ON_WM_CREATE()
END_MESSAGE_MAP()

int Cwm_MainBaseWnd::CreateMainWindow(CWnd* parent) {
  if (MainWindowClassName.empty()) RegisterMainWindowClass();
  if (MainWindowClassName.empty()) return 0;
  creating_ = true;
  const BOOL created = Create(MainWindowClassName.c_str(), kMainWindowCaption, kMainWindowStyle, rectDefault, parent,
                              MAKEINTRESOURCE(kMainMenu));
  creating_ = false;
  if (!created) {
    ShowResourceMessage(::GetActiveWindow(), kCannotCreateWindow, "Main", MB_ICONINFORMATION);
    return 0;
  }
  const CWinApp* app = AfxGetApp();
  ShowWindow(app ? app->m_nCmdShow : SW_SHOWNORMAL);
  UpdateWindow();
  return 1;
}

int Cwm_MainBaseWnd::RegisterMainWindowClass() {
  if (MainWindowClassName.empty()) {
    WNDCLASS window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = &::DefWindowProc;
    window_class.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    window_class.lpszClassName = kMainWindowClass;
    if (RegisterClass(&window_class)) MainWindowClassName = kMainWindowClass;
  }
  return MainWindowClassName.empty() ? 0 : 1;
}

BOOL Cwm_MainBaseWnd::PreCreateWindow(CREATESTRUCT& create) {
  if (MainWindowClassName.empty()) RegisterMainWindowClass();
  return CFrameWnd::PreCreateWindow(create);
}

void Cwm_MainBaseWnd::PostNcDestroy() {
  if (!creating_) CFrameWnd::PostNcDestroy();
}

int Cwm_MainBaseWnd::OnCreate(LPCREATESTRUCT create) {
  CreateClientForm(this);
  return CFrameWnd::OnCreate(create);
}

void Cwm_MainBaseWnd::OnSetFocus(CWnd* old_focus) {
  CFrameWnd::OnSetFocus(old_focus);
  if (CWnd* client = panes_[0]) client->SetFocus();
}

LRESULT Cwm_MainBaseWnd::OnPrivateMessage(WPARAM code, LPARAM data) {
  if (code == kGetPane) {
    CWnd** slot = PaneSlot(LOWORD(static_cast<WPARAM>(data)));
    return slot ? reinterpret_cast<LRESULT>(*slot) : 0;
  }
  if (code == kSetPane) {
    const auto* registration = reinterpret_cast<const PaneRegistration*>(data);
    if (CWnd** slot = PaneSlot(registration->position)) *slot = registration->window;
  }
  return 0;
}

CWnd** Cwm_MainBaseWnd::PaneSlot(UINT position) {
  for (std::size_t i = 0; i < panes_.size(); ++i) {
    if (kPanePositions[i] == position) return &panes_[i];
  }
  return nullptr;
}

Cwm_MainWnd* CreateMainFrame(CWnd* parent) {
  auto* frame = new Cwm_MainWnd;
  if (frame->CreateMainWindow(parent)) return frame;
  delete frame;
  return nullptr;
}
