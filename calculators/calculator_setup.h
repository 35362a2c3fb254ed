// The generated layer of the calculator dialog (template "CALCULATOR").
#pragma once

#include "framework/dialog_fonts_setup.h"
#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

// Control id ranges, first and last, each with the look the generated layer gives it: grey, a font
// only, or grey with a bold font.
inline constexpr ControlSetup kCalculatorControls[] = {
    {115, 117, Grey()},         {123, 123, Grey()},
    {125, 125, Grey()},         {10447, 10448, Grey()},
    {10428, 10428, FontOnly(&kFixedsys12)}, {10405, 10405, Grey(&kHelv16Bold)},
};
inline constexpr DialogSetup kCalculatorSetup{kCalculatorControls};

class Cwm_CALCULATORBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  // Passes kCalculatorSetup to the generated layer together with the template name and parent.
  Cwm_CALCULATORBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kCalculatorSetup, name, parent) {}
};
