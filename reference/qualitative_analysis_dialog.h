// The qualitative inorganic analysis: twelve pages of notes chosen by radio buttons and saved together, and
// the modeless solubility table whose picture cells explain themselves when clicked.
#pragma once

#include "framework/generated_dialog.h"
#include "framework/sim_modal_dlg.h"
#include "framework/sim_modeless_dlg.h"
#include "reference/qualitative_analysis_logic.h"

// The pages and the page shown, kept from one opening of the dialog to the next.
extern QualAnalysisPages QualAnalysisPageTexts;
extern int QualAnalysisCurrentPage;

inline constexpr ControlFont kQualPageFont{"Fixedsys", -12};
inline constexpr ControlSetup kUorg1Controls[] = {
    {102, 137, Grey()},
    {10461, 10461, White(&kQualPageFont)},
};
inline constexpr DialogSetup kUorg1Setup{kUorg1Controls};

class Cwm_UORG1BaseDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  Cwm_UORG1BaseDlg(const char* name, CWnd* parent) : CGeneratedDialog(kUorg1Setup, name, parent) {}
};

class Cwm_UORG1Dlg : public Cwm_UORG1BaseDlg {
 public:
  using Cwm_UORG1BaseDlg::Cwm_UORG1BaseDlg;
  int InitUserDialog() override;

 private:
  void ShowPage(UINT id);
  void StoreCurrentPage();
  void SaveQualAnalysisPages();
  void OpenSolubilityTable();
  void RestoreAnionLabels();

  DECLARE_MESSAGE_MAP()
};

inline constexpr ControlSetup kUorg2Controls[] = {
    {103, 103, Picture(ControlPicture::kBackdrop, "ANALYSE")},
    {105, 105, Picture(ControlPicture::kBackdrop, "FLAME")},
    {106, 106, Grey()},
};
inline constexpr DialogSetup kUorg2Setup{kUorg2Controls};

class Cwm_UORG1TeClicked100BaseDlg : public CGeneratedDialog<CSimModelessDlg> {
 public:
  Cwm_UORG1TeClicked100BaseDlg() : CGeneratedDialog(kUorg2Setup) {}
};

class Cwm_UORG1TeClicked100Dlg : public Cwm_UORG1TeClicked100BaseDlg {
 public:
  int InitUserDialog() override;

 private:
  void OnLButtonDown(UINT flags, CPoint point);

  DECLARE_MESSAGE_MAP()
};

// The one solubility table window, null when there is none.
extern Cwm_UORG1TeClicked100Dlg* SolubilityTableWindow;
Cwm_UORG1TeClicked100Dlg* ShowSolubilityTableDialog(CWnd* owner);
