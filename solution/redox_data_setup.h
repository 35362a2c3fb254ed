// The generated layer of the redox data editor (template "REDOXDAT").
#pragma once

#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

inline constexpr ControlSetup kRedoxdatControls[] = {{108, 111, Grey()}, {114, 120, Grey()}};
inline constexpr DialogSetup kRedoxdatSetup{kRedoxdatControls};

class Cwm_REDOXDATBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_REDOXDATBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kRedoxdatSetup, name, parent) {}
};
