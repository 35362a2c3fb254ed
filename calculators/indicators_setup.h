// The generated layer of the indicators chart (template "INDIKATORER").
#pragma once

#include "framework/dialog_fonts_setup.h"
#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

// Control 100 is the stretched picture whose rectangle the pH scale is fitted to. Control 101 is
// the scale label, 102-108 the names and 110-116 the ranges, all grey. Control 109 is the heading
// in the larger font.
inline constexpr ControlSetup kIndikatorerControls[] = {
    {100, 100, Picture(ControlPicture::kStretched, "INDIKAT1")},
    {101, 108, Grey()},
    {109, 109, Grey(&kHelv19)},
    {110, 116, Grey()},
};
inline constexpr DialogSetup kIndikatorerSetup{kIndikatorerControls};

class Cwm_INDIKATORERBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_INDIKATORERBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kIndikatorerSetup, name, parent) {}
};
