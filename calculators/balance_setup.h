// The generated layer of the balance dialog (template "BALANSERE").
#pragma once

#include "framework/dialog_fonts_setup.h"
#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

inline constexpr ControlSetup kBalansereControls[] = {
    {101, 103, Grey()}, {110, 112, Grey()}, {114, 115, Grey()},
    {10003, 10003, Grey()}, {10006, 10006, White()}, {10112, 10112, Grey(&kFixedsys12)},
    {10120, 10120, Repicking()},
};
inline constexpr DialogSetup kBalansereSetup{kBalansereControls};

class Cwm_BalansereBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_BalansereBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kBalansereSetup, name, parent) {}
};
