// The risk/safety data sheet ("RISIKO/SIKKERHET"): the ten sections and three hazard symbols of the record
// shown in the chemical database. Modeless, one window at a time; it loads DataSheetBuffer when the database
// asks (sync state 2) and stores its sections back whenever it is activated or deactivated.
#pragma once

#include <array>
#include <string>

#include "framework/generated_dialog.h"
#include "framework/sim_modeless_dlg.h"
#include "reference/chemical_database_setup.h"
#include "reference/data_sheet_logic.h"

inline constexpr ControlSetup kDatabladControls[] = {
    {100, 101, Grey()}, {103, 103, Grey()}, {105, 105, Grey()}, {107, 107, Grey()}, {109, 109, Grey()},
    {111, 111, Grey()}, {113, 113, Grey()}, {115, 118, Grey()}, {120, 120, Grey()}, {123, 127, Grey()},
    {10060, 10068, FontOnly(&kDbHelv11)}, {10074, 10074, FontOnly(&kDbHelv11)},
};
inline constexpr DialogSetup kDatabladSetup{kDatabladControls};

class Cwm_DatabladBaseDlg : public CGeneratedDialog<CSimModelessDlg> {
 public:
  Cwm_DatabladBaseDlg() : CGeneratedDialog(kDatabladSetup) {}
};

class Cwm_DatabladDlg : public Cwm_DatabladBaseDlg {
 public:
  int InitUserDialog() override;
  // Copies by DataSheetSyncState: 3 stores the sections into DataSheetBuffer, 2 loads them from it.
  void SyncDataSheet();

 private:
  void OnActivate(UINT state, CWnd* other, BOOL minimized);
  void OnTemplate();
  void OnClearText();
  void OnQuickEdit();
  void OnHazardChosen(UINT id);
  void OnSyncButton();
  void OnDestroy();
  // "Lukk" stores the sheet and says when text does not fit.
  void OnCancel() override;
  // A typed change that leaves a section too long to be stored even alone is taken back, with a word.
  void OnSectionTyped(UINT id);

  void SetSections(const std::array<std::string, 10>& sections);
  void SetSection(int index, const std::string& text);
  StoredDataSheet StoreNow();
  void SelectHazardCodes();

  std::array<std::string, 10> accepted_;  // each section's text as set or last typed within its limit
  DECLARE_MESSAGE_MAP()
};

extern Cwm_DatabladDlg* RiskSafetyWindow;

// Shows and focuses the window, or creates it owned by `owner`; null when it cannot be made.
Cwm_DatabladDlg* ShowRiskSafetyDialog(CWnd* owner);
// An open window stores its sections into DataSheetBuffer now (before a save or an export).
void StoreOpenDataSheet();
