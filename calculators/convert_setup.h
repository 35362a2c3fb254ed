// The generated layer of the conversions dialog (template "CONVERT"): group boxes and unit labels grey, the
// edit fields unwrapped.
#pragma once

#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

inline constexpr ControlSetup kConvertControls[] = {
    {100, 100, Grey()}, {106, 110, Grey()}, {126, 146, Grey()}, {158, 166, Grey()},
    {178, 189, Grey()}, {202, 207, Grey()}, {215, 220, Grey()}, {10382, 10382, Grey()},
};
inline constexpr DialogSetup kConvertSetup{kConvertControls};

class Cwm_CONVERTBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_CONVERTBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kConvertSetup, name, parent) {}
};
