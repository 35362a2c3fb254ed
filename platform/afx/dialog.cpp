/*
 * Runs dialogs from named templates, either modally through DialogBoxParam or modeless through
 * CreateDialogParam. Both paths keep the window-creation hook set only while the window is being
 * created, so that window is the one tied to this object. Numeric template ids are stored as
 * "#<id>" strings that the object owns. WM_INITDIALOG fills the controls through
 * UpdateData(FALSE), and IDOK reads them back through UpdateData(TRUE) before the dialog ends. A
 * static initializer installs the pre-translate hook that modal loops call.
 */
#include "platform/afx/dialog.h"

#include "platform/afx/win_app.h"
#include "platform/dialogs/modal_loop.h"

namespace {

// Modal loops offer each message to the class library's objects on the way to its top-level window.
int PreTranslateAtObject(HWND window, MSG* msg) {
  // Only permanent wrappers are consulted: -1 means the window has no object, while 0 or 1 says
  // whether the object took the message.
  CWnd* object = CWnd::FromHandlePermanent(window);
  if (!object) return -1;
  return object->PreTranslateMessage(msg) ? 1 : 0;
}

// The call runs during static initialization, so the hook is in place before any modal loop
// starts; the bool exists only to hold that call.
[[maybe_unused]] const bool g_hook_installed = (SetPreTranslateHook(&PreTranslateAtObject), true);

}  // namespace

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_MESSAGE(WM_INITDIALOG, HandleInitDialog)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(const char* template_name, CWnd* parent) : m_pParentWnd(parent) {
  // A null name is stored as an empty string, so m_lpszTemplateName is never left null.
  SetTemplateName(template_name ? template_name : "");
}

CDialog::CDialog(UINT template_id, CWnd* parent) : m_pParentWnd(parent) {
  // Id 101 becomes "#101", the string form of an integer resource name.
  SetTemplateName("#" + std::to_string(template_id));
}

// m_lpszTemplateName points into template_name_, so it must be reset here every time the string
// changes.
void CDialog::SetTemplateName(std::string name) {
  template_name_ = std::move(name);
  m_lpszTemplateName = template_name_.c_str();
}

INT_PTR CDialog::DoModal() {
  // With no parent given, the main window (if any) owns the dialog.
  CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
  AfxHookWindowCreate(this);
  // This returns only after the dialog has ended; no dialog procedure or parameter is passed,
  // because messages reach the object through its message map.
  INT_PTR result = ::DialogBoxParam(nullptr, m_lpszTemplateName, parent ? parent->m_hWnd : nullptr, nullptr, 0);
  AfxUnhookWindowCreate();
  return result;
}

BOOL CDialog::Create(const char* template_name, CWnd* parent) {
  SetTemplateName(template_name ? template_name : "");
  m_pParentWnd = parent;
  AfxHookWindowCreate(this);
  // This returns at once; the modeless dialog stays alive after Create returns.
  HWND dialog = ::CreateDialogParam(nullptr, m_lpszTemplateName, parent ? parent->m_hWnd : nullptr, nullptr, 0);
  AfxUnhookWindowCreate();
  return dialog ? TRUE : FALSE;
}

BOOL CDialog::Create(UINT template_id, CWnd* parent) {
  // The temporary string lives until the end of this statement, and Create copies it through
  // SetTemplateName before then.
  return Create(("#" + std::to_string(template_id)).c_str(), parent);
}

void CDialog::EndDialog(int result) { ::EndDialog(m_hWnd, result); }

BOOL CDialog::OnInitDialog() {
  // FALSE is the direction that moves member values into the controls.
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::OnOK() {
  // The dialog ends only after UpdateData(TRUE) reports success.
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

BOOL CDialog::UpdateData(BOOL save_and_validate) {
  // The exchange carries the direction and the dialog to DoDataExchange; the base DoDataExchange
  // does nothing.
  CDataExchange exchange(this, save_and_validate);
  DoDataExchange(&exchange);
  return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg) {
  // There is no keyboard handling until the window exists.
  return m_hWnd && ::IsDialogMessage(m_hWnd, msg);
}

// WM_NEXTDLGCTL with lParam 0 reads wParam as a direction: 0 means next, and PrevDlgCtrl passes 1
// for previous.
void CDialog::NextDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 0, 0); }
void CDialog::PrevDlgCtrl() const { ::SendMessage(m_hWnd, WM_NEXTDLGCTL, 1, 0); }

void CDialog::GotoDlgCtrl(CWnd* control) {
  // lParam TRUE makes wParam the target control's handle; a null control does nothing.
  if (control) ::SendMessage(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(control->m_hWnd), TRUE);
}

void CDialog::SetDefID(UINT id) { ::SendMessage(m_hWnd, DM_SETDEFID, id, 0); }

DWORD CDialog::GetDefID() const { return static_cast<DWORD>(::SendMessage(m_hWnd, DM_GETDEFID, 0, 0)); }

// Converts dialog units to pixels in place, using this dialog's font.
void CDialog::MapDialogRect(RECT* rect) const { ::MapDialogRect(m_hWnd, rect); }

// The BOOL from the virtual OnInitDialog becomes the WM_INITDIALOG result.
LRESULT CDialog::HandleInitDialog(WPARAM, LPARAM) { return OnInitDialog(); }
