// The generated layer of the electrochemistry dialog (template "REDOKS").
#pragma once

#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

// Each entry pairs two control ids with the setup the generated layer gives them; a single control
// repeats its id. Ids 116 and 126 get the stretched picture "DELTA", every other entry is greyed.
inline constexpr ControlSetup kRedoksControls[] = {
    {106, 109, Grey()},     {112, 112, Grey()},     {115, 115, Grey()},     {117, 121, Grey()},
    {124, 125, Grey()},     {127, 131, Grey()},     {134, 134, Grey()},     {136, 136, Grey()},
    {139, 142, Grey()},     {10291, 10292, Grey()}, {10296, 10297, Grey()}, {10306, 10309, Grey()},
    {10311, 10311, Grey()}, {116, 116, Picture(ControlPicture::kStretched, "DELTA")},
    {126, 126, Picture(ControlPicture::kStretched, "DELTA")},
};
// The whole control list is the only content of the dialog setup.
inline constexpr DialogSetup kRedoksSetup{kRedoksControls};

class Cwm_REDOKSBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  // Binds the "REDOKS" setup to the modal simulation base, so a derived dialog only passes its
  // template name and parent.
  Cwm_REDOKSBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kRedoksSetup, name, parent) {}
};
