// The generated layer of the spectroscopy dialog (template "MASSSP").
#pragma once

#include "framework/dialog_fonts_setup.h"
#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

// The report field 10313 is drawn white in a fixed-pitch font; the labels from 105 to 131, both
// check boxes and the hit-percent radios from 10348 to 10370 are grey.
inline constexpr ControlSetup kMassspControls[] = {
    {105, 131, Grey()},
    {10313, 10313, White(&kFixedsys12)},
    {10328, 10328, Grey()},
    {10334, 10334, Grey()},
    {10348, 10370, Grey()},
};
inline constexpr DialogSetup kMassspSetup{kMassspControls};

class Cwm_MASSSPBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  // Builds the dialog's controls from kMassspSetup through CGeneratedDialog.
  Cwm_MASSSPBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kMassspSetup, name, parent) {}
};
