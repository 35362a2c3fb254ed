// The formula information window: the chemical database's current formula with its result line and
// composition table. Modeless, one window at a time, Norwegian texts only; it parses FormulaInfoText afresh
// whenever it is activated or deactivated.
#pragma once

#include <cstdint>
#include <string>

#include "framework/dialog_fonts_setup.h"
#include "framework/generated_dialog.h"
#include "framework/sim_modeless_dlg.h"

// The formula handed over by the chemical database (at most 49 characters), and 1 while the window is open.
extern std::string FormulaInfoText;
extern std::int32_t FormulaInfoOpen;

inline constexpr ControlSetup kFormelinfoControls[] = {
    {101, 101, Grey()}, {10082, 10082, Grey()}, {10001, 10001, White()}, {10156, 10156, FontOnly(&kFixedsys12)},
};
inline constexpr DialogSetup kFormelinfoSetup{kFormelinfoControls};

class Cwm_FORMELINFOBaseDlg : public CGeneratedDialog<CSimModelessDlg> {
 public:
  Cwm_FORMELINFOBaseDlg() : CGeneratedDialog(kFormelinfoSetup) {}
};

class Cwm_FORMELINFODlg : public Cwm_FORMELINFOBaseDlg {
 private:
  void OnActivate(UINT state, CWnd* other, BOOL minimized);
  void UpdateFormulaInfo();
  void OnDestroy();

  DECLARE_MESSAGE_MAP()
};

// The live window, null when there is none.
extern Cwm_FORMELINFODlg* FormulaInfoWindow;
