// The generated layer of the thermochemistry dialog (template "TERMODYNAMIKK").
#pragma once

#include "framework/dialog_fonts_setup.h"
#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

inline constexpr ControlSetup kTermodynamikkControls[] = {
    {101, 104, Grey()},
    {106, 111, Grey()},
    {114, 117, Grey()},
    {120, 120, Grey()},
    {10003, 10003, Grey()},
    {10163, 10164, Grey()},
    {10182, 10182, Grey()},
    {10006, 10006, White()},
    {10154, 10154, White()},
    {105, 105, Picture(ControlPicture::kStretched, "DELTA")},
    {112, 112, Picture(ControlPicture::kStretched, "DELTA")},
    {10120, 10120, Repicking(White(&kFixedsys12))},
    {10112, 10112, Grey(&kFixedsys12)},
    {118, 118, Picture(ControlPicture::kCentred, "DELTA")},
};
inline constexpr DialogSetup kTermodynamikkSetup{kTermodynamikkControls};

class Cwm_TERMODYNAMIKKBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_TERMODYNAMIKKBaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kTermodynamikkSetup, name, parent) {}
};
