// The generated layer of the gas equations dialog (template "GASEQ1"): labels grey, fraction bars and
// brackets black, the two exponents large.
#pragma once

#include "framework/dialog_fonts_setup.h"
#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

inline constexpr ControlSetup kGaseq1Controls[] = {
    {131, 193, Grey()},
    {196, 197, Grey()},
    {208, 208, Grey()},
    {198, 207, Colored(ControlColors::kBlackOnBlack)},
    {209, 214, Colored(ControlColors::kBlackOnBlack)},
    {194, 195, Grey(&kHelv24)},
};
inline constexpr DialogSetup kGaseq1Setup{kGaseq1Controls};

class Cwm_GASEQ1BaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_GASEQ1BaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kGaseq1Setup, name, parent) {}
};
