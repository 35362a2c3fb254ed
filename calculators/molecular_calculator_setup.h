// The generated layer of the molecular calculator (template "MOLEKYLKALKULATOR"): its button 10312 opens the
// named-formula editor.
#pragma once

#include "framework/dialog_fonts_setup.h"
#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

inline constexpr ControlSetup kMolekylkalkulatorControls[] = {
    {1, 2, FontOnly(&kHelv11Bold)},          {100, 100, FontOnly(&kHelv11Bold)},
    {104, 109, FontOnly(&kHelv11Bold)},      {10120, 10120, Repicking(FontOnly(&kHelv11Bold))},
    {10312, 10312, FontOnly(&kHelv11Bold)},  {101, 103, Grey(&kHelv11Bold)},
    {110, 110, Grey(&kHelv11Bold)},          {10001, 10001, Grey(&kHelv11Bold)},
    {10000, 10000, White(&kHelv11Bold)},     {10114, 10114, Grey(&kFixedsys12)},
};
inline constexpr DialogSetup kMolekylkalkulatorSetup{kMolekylkalkulatorControls};

class Cwm_MolekylkalkulatorBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_MolekylkalkulatorBaseDlg(const char* name, CWnd* parent)
      : CGeneratedDialog(kMolekylkalkulatorSetup, name, parent) {}

 private:
  // Handles button 10312 from the base map; the derived map chains to this base, so it needs no
  // entry of its own.
  void OpenFormulaNamesDialog();

  DECLARE_MESSAGE_MAP()
};
