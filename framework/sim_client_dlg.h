// CSimClientDlg: the framework base of the client form, a form view from a dialog template that fills the
// main frame as its only pane. The form never shows scroll bars; the frame takes the form's size.
#pragma once

#include "framework/dialog_behaviour.h"
#include "platform/afx/form_view.h"

class CSimClientDlg : public CSimDialogBehaviour<CFormView> {
 public:
  explicit CSimClientDlg(const char* template_name);

  // Replaces the frame's client pane (the frame is `window` or its nearest frame ancestor) by this form:
  // creates it as a child pane, runs InitForm, registers it as the frame's pane 0 and fits the frame to it.
  // 0, with nothing registered, when there is no frame, no template or no window.
  int Create(CWnd* window);
  using CFormView::Create;
  // The form's set-up, run once its window exists; the default does nothing more and returns 1.
  virtual int InitForm() { return 1; }

 protected:
  // Unregisters the form from the frame, which repaints, before the form object goes.
  void OnNcDestroy();

  DECLARE_MESSAGE_MAP()
};
