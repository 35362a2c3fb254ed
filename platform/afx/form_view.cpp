/*
 * Form views get their windows from hooks that the dialog code installs through SetFormViewHooks.
 * Create calls the create hook with the template name, ties the window to the object and records
 * the template's client size in m_totalLog, which ResizeParentToFit later uses to size the frame.
 * SaveFocusControl records the focused child, and OnSetFocus gives the focus back to it or to the
 * first usable tab stop.
 */
#include "platform/afx/form_view.h"

namespace {

FormViewHooks& Hooks() {
  // One set of hooks is shared by all form views; both pointers stay null until SetFormViewHooks
  // is called.
  static FormViewHooks hooks;
  return hooks;
}

HWND FirstTabStop(HWND form) {
  // Children are visited in z-order, and the first one that is a tab stop, visible and enabled
  // wins.
  for (HWND child = ::GetWindow(form, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
    DWORD style = static_cast<DWORD>(::GetWindowLong(child, GWL_STYLE));
    if ((style & WS_TABSTOP) && (style & WS_VISIBLE) && !(style & WS_DISABLED)) return child;
  }
  return nullptr;
}

}  // namespace

void SetFormViewHooks(const FormViewHooks& hooks) { Hooks() = hooks; }

BEGIN_MESSAGE_MAP(CFormView, CWnd)
  ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CFormView::CFormView(const char* template_name) : template_name_(template_name ? template_name : "") {
  m_lpszTemplateName = template_name_.c_str();
}

CFormView::CFormView(UINT template_id) : template_name_("#" + std::to_string(template_id)) {
  m_lpszTemplateName = template_name_.c_str();
}

BOOL CFormView::Create(const char*, const char*, DWORD style, const RECT&, CWnd* parent, UINT id,
                       CCreateContext*) {
  // Creation fails when no create hook is installed or there is no parent, because the form is
  // always a child window.
  if (!Hooks().create || !parent) return FALSE;
  SIZE size;
  AfxHookWindowCreate(this);
  HWND window = Hooks().create(m_lpszTemplateName, parent->m_hWnd, style, id, &size);
  AfxUnhookWindowCreate();
  if (!window) return FALSE;
  // If the creation hook has not already tied the window to this object, it is tied by
  // subclassing.
  if (!m_hWnd) SubclassWindow(window);
  m_totalLog = size;
  return TRUE;
}

BOOL CFormView::PreTranslateMessage(MSG* msg) {
  // Without a hook installed, no message is taken.
  return Hooks().is_dialog_message && Hooks().is_dialog_message(m_hWnd, msg);
}

void CFormView::ResizeParentToFit(BOOL shrink_only) {
  CWnd* frame = GetParent();
  if (!frame) return;
  CRect window, client, frame_window, frame_client;
  GetWindowRect(&window);
  GetClientRect(&client);
  frame->GetWindowRect(&frame_window);
  frame->GetClientRect(&frame_client);
  // The frame's border and the form's border are added to the form's total size: frame 816 wide
  // with client 800, form 204 wide with client 200, total 400 gives 16 + 400 + 4 = 420.
  int width = frame_window.Width() - frame_client.Width() + m_totalLog.cx + window.Width() - client.Width();
  int height = frame_window.Height() - frame_client.Height() + m_totalLog.cy + window.Height() - client.Height();
  if (shrink_only) {
    // In shrink_only mode the frame's current size is the upper bound, so the frame never grows.
    width = std::min(width, frame_window.Width());
    height = std::min(height, frame_window.Height());
  }
  frame->SetWindowPos(nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // Only a frame window gets its pane refitted to the new client area.
  if (auto* frame_wnd = dynamic_cast<CFrameWnd*>(frame)) frame_wnd->RecalcLayout();
}

void CFormView::SaveFocusControl() {
  HWND focus = ::GetFocus();
  // The focus is remembered only when it is inside this form.
  if (focus && ::IsChild(m_hWnd, focus)) m_hWndFocus = focus;
}

void CFormView::OnSetFocus(CWnd* old_focus) {
  // The remembered control is used only while it is still a child; otherwise the first tab stop
  // gets the focus, and with neither the base handling runs.
  HWND target = (m_hWndFocus && ::IsChild(m_hWnd, m_hWndFocus)) ? m_hWndFocus : FirstTabStop(m_hWnd);
  if (target) {
    ::SetFocus(target);
  } else {
    CWnd::OnSetFocus(old_focus);
  }
}
