#include "shell/setup_dialog.h"

#include "settings/settings.h"
#include "settings/settings_startup.h"

namespace {

constexpr int kSaveSettingsButton = 10101;

constexpr ControlSetup kTrebparaControls[] = {{100, 104, Grey()}, {106, 106, Grey()}, {110, 113, Grey()}};
constexpr DialogSetup kTrebparaSetup{kTrebparaControls};

}  // namespace

Cwm_TREBPARABaseDlg::Cwm_TREBPARABaseDlg(const char* template_name, CWnd* parent)
    : CGeneratedDialog(kTrebparaSetup, template_name, parent) {}

BEGIN_MESSAGE_MAP(Cwm_TREBPARADlg, Cwm_TREBPARABaseDlg)
  ON_BN_CLICKED(kSaveSettingsButton, SaveSettings)
END_MESSAGE_MAP()

int Cwm_TREBPARADlg::InitUserDialog() {
  if (const auto radio = StartupFeatureRadio(StartupFeature)) CheckDlgButton(*radio, BST_CHECKED);
  if (LanguageCode == kLanguageEnglish) {
    SetWindowText("SETUP");
    SetDlgItemText(IDCANCEL, "Close");
    SetDlgItemText(kSaveSettingsButton, "Save settings");
  }
  return 1;
}

void Cwm_TREBPARADlg::SaveSettings() {
  StartupFeature = StartupFeatureFromRadios([this](int radio) { return IsDlgButtonChecked(radio) == BST_CHECKED; });
  if (const int reason = SaveSettingsFile()) ::MessageBox(m_hWnd, SettingsWriteErrorMessage({}, reason).c_str(), "TREBIN", MB_OK);
}

int RunSetupDialog(CWnd* parent) { return RunModalDialog<Cwm_TREBPARADlg>("TREBPARA", parent); }
