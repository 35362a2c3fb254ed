/*
 * Creates the client form as the main frame's pane through the private pane messages, and
 * unregisters it when its window goes. Create clears the frame's current pane, builds the form
 * view from its dialog template and runs InitForm. It then registers the form and sizes the frame
 * to it.
 */
#include "framework/sim_client_dlg.h"

#include "framework/private_message.h"
#include "platform/dialogs/form_hooks.h"
#include "platform/dialogs/style_names.h"
#include "platform/resources/dialog_template.h"

namespace {

// Child, visible, with a one-pixel border.
constexpr DWORD kFormStyle = WS_CHILD | WS_VISIBLE | WS_BORDER;

CFrameWnd* FrameOf(CWnd* window) {
  if (auto* frame = dynamic_cast<CFrameWnd*>(window)) return frame;
  return window->GetParentFrame();
}

}  // namespace

BEGIN_MESSAGE_MAP(CSimClientDlg, CSimDialogBehaviour<CFormView>)
  ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CSimClientDlg::CSimClientDlg(const char* template_name) : CSimDialogBehaviour(template_name) {
  m_bInsideUpdate = TRUE;
}

int CSimClientDlg::Create(CWnd* window) {
  if (!window) return 0;
  CFrameWnd* frame = FrameOf(window);
  if (!frame) return 0;
  const auto pane = SendPrivateMessage(frame->m_hWnd, kGetPane, kPaneClient);
  // The previous pane is destroyed before the template is loaded, so a failure below leaves the
  // frame with no client pane.
  if (pane) reinterpret_cast<CWnd*>(pane)->DestroyWindow();

  const std::optional<DialogTemplate> form_template = LoadDialogTemplate(m_lpszTemplateName);
  if (!form_template) return 0;
  InstallFormViewHooks();  // the form view builds its window with the dialog code
  CCreateContext context;
  if (!CFormView::Create(nullptr, nullptr, kFormStyle, RECT{}, frame, AFX_IDW_PANE_FIRST, &context)) return 0;

  InitForm();
  PaneRegistration registration{this, kPaneClient};
  SendPrivateMessage(frame->m_hWnd, kSetPane, reinterpret_cast<LPARAM>(&registration));

  // A style that cannot be resolved counts as having no scroll bars.
  const DWORD template_style = ResolveStyle(form_template->style, 0, nullptr).value_or(0);
  CSize total = GetTotalSize();
  // A template asking for a horizontal bar takes that bar's height off the total height. A
  // vertical bar takes its width off the total width.
  if (template_style & WS_HSCROLL) total.cy -= GetSystemMetrics(SM_CYHSCROLL);
  if (template_style & WS_VSCROLL) total.cx -= GetSystemMetrics(SM_CXVSCROLL);
  SetTotalSize(total);

  frame->RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST, CWnd::reposDefault, nullptr, nullptr, TRUE);
  ResizeParentToFit(FALSE);
  SetFocus();
  return 1;
}

void CSimClientDlg::OnNcDestroy() {
  if (HWND parent = ::GetParent(m_hWnd)) {
    ::InvalidateRect(parent, nullptr, TRUE);
    PaneRegistration registration{nullptr, kPaneClient};
    SendPrivateMessage(parent, kSetPane, reinterpret_cast<LPARAM>(&registration));
  }
  CFormView::OnNcDestroy();
}
