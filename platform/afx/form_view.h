// CFormView: a child window built from a dialog template (by the dialog code) that fills its frame. It keeps
// the focused control across deactivation and gives it the focus back; it runs the dialog keyboard handling.
#pragma once

#include <string>

#include "platform/afx/frame_wnd.h"

// What the dialog code provides to form views.
struct FormViewHooks {
  // Creates the template's window as a child of `parent` with `style` and child id `id` (the template's own
  // style ignored); `client_size` receives the template's client size in pixels. Null on failure.
  HWND (*create)(const char* template_name, HWND parent, DWORD style, UINT id, SIZE* client_size) = nullptr;
  // Tab, arrows, Enter and Escape for a dialog-like window; TRUE when it took the message.
  BOOL (*is_dialog_message)(HWND dialog, MSG* msg) = nullptr;
};
void SetFormViewHooks(const FormViewHooks& hooks);

class CFormView : public CWnd {
 public:
  explicit CFormView(const char* template_name);
  explicit CFormView(UINT template_id);

  BOOL Create(const char* class_name, const char* window_name, DWORD style, const RECT& rect, CWnd* parent,
              UINT id, CCreateContext* context = nullptr) override;
  BOOL PreTranslateMessage(MSG* msg) override;
  void PostNcDestroy() override { delete this; }

  // Sizes the parent frame so its client area holds the whole form (the form's border included).
  void ResizeParentToFit(BOOL shrink_only = TRUE);
  CSize GetTotalSize() const { return m_totalLog; }
  void SetTotalSize(CSize size) { m_totalLog = size; }
  // Remembers the focused control when it is one of the form's.
  void SaveFocusControl();

  const char* m_lpszTemplateName = nullptr;
  // Set while scroll sizes are being updated; a form that never shows scroll bars keeps it set.
  BOOL m_bInsideUpdate = FALSE;
  CSize m_totalLog;
  HWND m_hWndFocus = nullptr;

 protected:
  void OnSetFocus(CWnd* old_focus);

 private:
  std::string template_name_;

  DECLARE_MESSAGE_MAP()
};
