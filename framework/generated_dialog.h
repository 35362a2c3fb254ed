// The generated layer of a dialog, between the framework base and the author's class: at WM_INITDIALOG it
// gives the dialog its background brush, attaches and sets up the controls of its set-up table, runs the
// class library's initialisation and then the author's InitUserDialog, whose answer is the focus answer.
//
//   class Cwm_BalansereBaseDlg : public CGeneratedDialog<CSimModalDlg> {
//    public:
//     Cwm_BalansereBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kBalansereSetup, name, parent) {}
//   };
//   class Cwm_BalansereDlg : public Cwm_BalansereBaseDlg {
//    public:
//     using Cwm_BalansereBaseDlg::Cwm_BalansereBaseDlg;
//     int InitUserDialog() override;  // English texts, lists from the data files
//     DECLARE_MESSAGE_MAP()
//   };
//
// A modeless dialog derives from CGeneratedDialog<CSimModelessDlg> with a default constructor.
#pragma once

#include <utility>

#include "framework/control_setup.h"
#include "platform/gdi/objects.h"

// The set-up itself, also for the client form's InitForm.
template <typename Window>
void RunControlSetup(Window& window, const DialogSetup& setup, AttachedControls& controls) {
  window.SetBackgroundBrush(static_cast<HBRUSH>(GetStockObject(setup.background_brush)), FALSE);
  controls.Attach(window, setup.controls);
}

template <typename FrameworkBase>
class CGeneratedDialog : public FrameworkBase {
 public:
  template <typename... Args>
  explicit CGeneratedDialog(const DialogSetup& setup, Args&&... args)
      : FrameworkBase(std::forward<Args>(args)...), setup_(setup) {}

  BOOL OnInitDialog() override {
    RunControlSetup(*this, setup_, controls_);
    FrameworkBase::OnInitDialog();
    return InitUserDialog();
  }
  // The author's initialisation: 1 lets the system focus the first control, 0 says it set the focus itself.
  virtual int InitUserDialog() { return 1; }

 private:
  DialogSetup setup_;
  AttachedControls controls_;
};
