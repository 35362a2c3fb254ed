#include "shell/client_form.h"

#include <vector>

#include "plots/function_plot_first_start.h"
#include "shell/client_features.h"
#include "settings/settings.h"

std::uint8_t StartupFeaturePending = 1;

namespace {

constexpr int kLogo = 103;
constexpr int kTitle = 104;
constexpr int kDatabaseButton = 106;
constexpr int kFuncPlotButton = 116;
// Where the pointer goes when a start-up feature is set: inside the form once the window is shown.
constexpr POINT kStartupPointer{200, 200};

constexpr ControlFont kTitleFont{"Helv", -32, FW_BOLD};
constexpr ControlFont kLabelFont{"Helv", -11};

std::vector<ControlSetup> BuildClientControls() {
  std::vector<ControlSetup> controls{
      {kLogo, kLogo, Picture(ControlPicture::kStretched, "TRBNLOGO")},
      {kTitle, kTitle, Grey(&kTitleFont)},
  };
  for (const ClientFeature& feature : ClientFeatures()) {
    controls.push_back({feature.button, feature.button, Picture(ControlPicture::kButtonFace, feature.bitmap)});
  }
  for (const ClientFeature& feature : ClientFeatures()) {
    for (const ClientLabel& label : feature.labels) {
      if (label.id) controls.push_back({label.id, label.id, Grey(&kLabelFont)});
    }
  }
  return controls;
}

const DialogSetup& ClientSetup() {
  static const std::vector<ControlSetup> controls = BuildClientControls();
  static const DialogSetup setup{controls};
  return setup;
}

}  // namespace

// The feature buttons' ids; the menu's command ids (4000-4057) lie between them and go on to the application.
BEGIN_MESSAGE_MAP(Cwm_NONAMEClientBaseDlg, CSimClientDlg)
  ON_CONTROL_RANGE(BN_CLICKED, 105, 129, OpenClientFeature)
  ON_CONTROL_RANGE(BN_CLICKED, 10281, 10281, OpenClientFeature)
END_MESSAGE_MAP()

Cwm_NONAMEClientBaseDlg::Cwm_NONAMEClientBaseDlg() : CSimClientDlg("CLIENT") {}

int Cwm_NONAMEClientBaseDlg::InitForm() {
  RunControlSetup(*this, ClientSetup(), controls_);
  CSimClientDlg::InitForm();
  return InitUserForm();
}

void Cwm_NONAMEClientBaseDlg::OpenClientFeature(UINT button) {
  if (const ClientFeature* feature = FindClientFeature(static_cast<int>(button))) feature->run(this);
}

BEGIN_MESSAGE_MAP(Cwm_NONAMEClientDlg, Cwm_NONAMEClientBaseDlg)
  ON_WM_SETCURSOR()
END_MESSAGE_MAP()

int Cwm_NONAMEClientDlg::InitUserForm() {
  StartupFeature = 0;
  ReadSettings();
  if (StartupFeature != 0) SetCursorPos(kStartupPointer.x, kStartupPointer.y);
  if (CWnd* database = GetDlgItem(kDatabaseButton)) database->ShowWindow(SW_SHOW);
  if (LanguageCode == kLanguageEnglish) {
    for (const ClientFeature& feature : ClientFeatures()) {
      for (const ClientLabel& label : feature.labels) {
        if (label.id && label.english) SetDlgItemText(label.id, label.english);
      }
    }
  }
  if (FirstStartFlag == 1) ClickDialogButton(m_hWnd, kFuncPlotButton);
  return 1;
}

BOOL Cwm_NONAMEClientDlg::OnSetCursor(CWnd* window, UINT hit_test, UINT message) {
  if (StartupFeaturePending) {
    // Cleared first: notices that arrive while the feature's dialog runs press nothing.
    StartupFeaturePending = 0;
    if (const auto button = StartupFeatureButton(StartupFeature)) ClickDialogButton(m_hWnd, *button);
  }
  return Cwm_NONAMEClientBaseDlg::OnSetCursor(window, hit_test, message);
}

Cwm_NONAMEClientDlg* CreateClientForm(CWnd* frame) {
  auto* form = new Cwm_NONAMEClientDlg;
  if (form->Create(frame)) return form;
  delete form;
  ShowResourceMessage(::GetActiveWindow(), kCannotCreateDialogBox, "CLIENT", MB_ICONHAND);
  return nullptr;
}
