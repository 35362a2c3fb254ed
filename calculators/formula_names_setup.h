// The generated layer of the named-formula editor (template "MOLCLC2").
#pragma once

#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

inline constexpr ControlSetup kMolclc2Controls[] = {{109, 112, Grey()}};
inline constexpr DialogSetup kMolclc2Setup{kMolclc2Controls};

class Cwm_MOLCLC2BaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_MOLCLC2BaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kMolclc2Setup, name, parent) {}
};
