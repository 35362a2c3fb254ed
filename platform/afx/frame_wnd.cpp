/*
 * Creates top-level frames with a default window class and an optional menu, and routes commands
 * from the active view to the frame and then to the application. The focus is passed to the active
 * view, a form view's focused control is saved when the frame is deactivated, and the pane is
 * refitted on every resize. When the main window's frame is finally destroyed, the application's
 * pointer to it is cleared and a quit message is posted.
 */
#include "platform/afx/frame_wnd.h"

#include "platform/afx/form_view.h"
#include "platform/afx/win_app.h"
#include "platform/gdi/colors.h"
#include "platform/menus/menu.h"

// CW_USEDEFAULT in `left` marks the default rectangle; Create tests only rect.left.
const RECT CFrameWnd::rectDefault = {CW_USEDEFAULT, CW_USEDEFAULT, 0, 0};

namespace {

// Frames without a class of their own: double clicks, the arrow, the window colour.
const char* FrameWindowClass() {
  // The brush value COLOR_WINDOW + 1 names a system colour rather than a brush handle.
  return AfxPlainWindowClass("AfxFrameOrView", reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1)));
}

}  // namespace

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
  ON_WM_CREATE()
  ON_WM_SETFOCUS()
  ON_WM_ACTIVATE()
  ON_WM_SIZE()
  ON_WM_NCDESTROY()
END_MESSAGE_MAP()

BOOL CFrameWnd::Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect,
                       CWnd* parent, const char* menu_name, DWORD ex_style, CCreateContext*) {
  HMENU menu = nullptr;
  // Menu-bar support is installed when there is no load hook yet; with no hook even afterwards,
  // the frame is created without a menu.
  if (!GetMenuBarHooks().load_menu) InstallMenuBar();
  if (menu_name && GetMenuBarHooks().load_menu) menu = GetMenuBarHooks().load_menu(menu_name);
  // A rect such as {10, 20, 310, 220} gives a 300 by 200 window; the default rect gives
  // CW_USEDEFAULT for both width and height.
  bool default_rect = rect.left == CW_USEDEFAULT;
  int width = default_rect ? CW_USEDEFAULT : rect.right - rect.left;
  int height = default_rect ? CW_USEDEFAULT : rect.bottom - rect.top;
  return CreateEx(ex_style, class_name ? class_name : FrameWindowClass(), window_name, style, rect.left, rect.top,
                  width, height,
                  parent ? parent->m_hWnd : nullptr, menu);
}

CWnd* CFrameWnd::GetActiveView() const {
  // A view set by SetActiveView counts only while its window exists; the fallback is the pane-id
  // child, and only when that child has a permanent object.
  if (m_pViewActive && m_pViewActive->m_hWnd) return m_pViewActive;
  return FromHandlePermanent(::GetDlgItem(m_hWnd, static_cast<int>(AFX_IDW_PANE_FIRST)));
}

// The notify flag is ignored.
void CFrameWnd::RecalcLayout(BOOL) { RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST); }

BOOL CFrameWnd::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info) {
  // The view is asked first, so its handlers take precedence over the frame's handlers for the
  // same id.
  if (CWnd* view = GetActiveView(); view && view->OnCmdMsg(id, code, extra, info)) return TRUE;
  if (CWnd::OnCmdMsg(id, code, extra, info)) return TRUE;
  CWinApp* app = AfxGetApp();
  // The application is asked last; with no application the command goes unhandled.
  return app && app->OnCmdMsg(id, code, extra, info);
}

// The frame deletes itself, so frame objects must be allocated with new.
void CFrameWnd::PostNcDestroy() { delete this; }

int CFrameWnd::OnCreate(LPCREATESTRUCT create) { return CWnd::OnCreate(create); }

void CFrameWnd::OnSetFocus(CWnd* old_focus) {
  if (CWnd* view = GetActiveView()) {
    view->SetFocus();
  } else {
    CWnd::OnSetFocus(old_focus);
  }
}

void CFrameWnd::OnActivate(UINT state, CWnd* other, BOOL minimized) {
  if (state == WA_INACTIVE) {
    // The focused control is saved when the frame is deactivated, so that the form's OnSetFocus
    // can give the focus back to it later.
    if (auto* form = dynamic_cast<CFormView*>(GetActiveView())) form->SaveFocusControl();
  }
  CWnd::OnActivate(state, other, minimized);
}

void CFrameWnd::OnSize(UINT type, int width, int height) {
  CWnd::OnSize(type, width, height);
  // The pane is refitted after the base handling, on every resize.
  RecalcLayout();
}

void CFrameWnd::OnNcDestroy() {
  CWinApp* app = AfxGetApp();
  // Only the main window ends the message loop; m_pMainWnd is cleared because the frame deletes
  // itself in PostNcDestroy.
  if (app && app->m_pMainWnd == this) {
    app->m_pMainWnd = nullptr;
    PostQuitMessage(0);
  }
  CWnd::OnNcDestroy();
}
