// The generated layer of the chemical database dialog (template "KJEMIKALIEDATABASE"): the control set-up.
#pragma once

#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"

inline constexpr ControlFont kDbHelv11{"Helv", -11};
inline constexpr ControlFont kDbHelv11Italic{"Helv", -11, FW_NORMAL, true};

inline constexpr ControlSetup kKjemikaliedatabaseControls[] = {
    {112, 113, Grey(&kDbHelv11)},   {119, 119, Grey(&kDbHelv11)},   {121, 121, Grey(&kDbHelv11)},
    {126, 127, Grey(&kDbHelv11)},   {129, 132, Grey(&kDbHelv11)},   {139, 139, Grey(&kDbHelv11)},
    {141, 147, Grey(&kDbHelv11)},   {155, 167, Grey(&kDbHelv11)},   {169, 169, Grey(&kDbHelv11)},
    {172, 172, Grey(&kDbHelv11)},   {176, 176, Grey(&kDbHelv11)},   {178, 178, Grey(&kDbHelv11)},
    {180, 180, Grey(&kDbHelv11)},   {182, 184, Grey(&kDbHelv11)},   {186, 187, Grey(&kDbHelv11)},
    {189, 191, Grey(&kDbHelv11)},   {193, 193, Grey(&kDbHelv11)},   {195, 196, Grey(&kDbHelv11)},
    {199, 201, Grey(&kDbHelv11)},   {206, 209, Grey(&kDbHelv11)},   {212, 212, Grey(&kDbHelv11)},
    {214, 214, Grey(&kDbHelv11)},   {216, 216, Grey(&kDbHelv11)},   {219, 220, Grey(&kDbHelv11)},
    {223, 223, Grey(&kDbHelv11)},   {10052, 10052, Grey(&kDbHelv11)}, {10150, 10151, Grey(&kDbHelv11)},
    {114, 117, Grey()},             {120, 120, Grey()},             {122, 122, Grey()},
    {133, 133, Grey()},             {173, 175, Grey()},             {194, 194, Grey()},
    {202, 203, Grey()},             {10039, 10039, Grey()},         {10047, 10048, Grey()},
    {10055, 10055, Grey()},         {10057, 10057, Grey()},
    {10054, 10054, Colored(ControlColors::kBlackOnGrey)}, {10056, 10056, Colored(ControlColors::kBlackOnGrey)},
    {10126, 10126, Colored(ControlColors::kBlackOnGrey)}, {10129, 10129, Colored(ControlColors::kBlackOnGrey)},
    {118, 118, Grey(&kDbHelv11Italic)}, {10079, 10079, Picture(ControlPicture::kCentred, "TRBNLOGO")},
    {10081, 10081, FontOnly(&kDbHelv11)},
};
inline constexpr DialogSetup kKjemikaliedatabaseSetup{kKjemikaliedatabaseControls};

class Cwm_KjemikaliedatabaseBaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_KjemikaliedatabaseBaseDlg(const char* name, CWnd* parent)
      : CGeneratedDialog(kKjemikaliedatabaseSetup, name, parent) {}
};
