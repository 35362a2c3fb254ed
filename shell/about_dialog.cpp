#include "shell/about_dialog.h"

#include <string>
#include <string_view>

#include "chemcore/language.h"
#include "framework/dialog_fields.h"
#include "shell/about_links.h"
#include "shell/link_opener.h"

namespace {

enum AboutControl : int {
  kLogo = 118,
  kTitle = 101,
  kMailLabel = 113,
  kMirrorLabel = 124,
  kHomePageText = 130,
  kMailText = 131,
  kMirrorText = 132,
  kHomePageArea = 126,
  kMailArea = 127,
  kMirrorArea = 128,
};

constexpr ControlFont kTitleFont{"Helv", -32, FW_BOLD};
constexpr ControlFont kLinkFont{"Helv", -11, FW_NORMAL, false, true};

constexpr ControlSetup kOmtrebinControls[] = {
    {kTitle, kTitle, Grey(&kTitleFont)},
    {kMailLabel, kMailLabel, Grey()},
    {kLogo, kLogo, Picture(ControlPicture::kCentred, "TRBNLOGO")},
    {kMirrorLabel, kMirrorLabel, Grey()},
    {kHomePageText, kMirrorText, Colored(ControlColors::kBlueOnGrey, &kLinkFont)},
};
constexpr DialogSetup kOmtrebinSetup{kOmtrebinControls};

std::string WithoutMailto(std::string_view target) {
  constexpr std::string_view kScheme = "mailto:";
  if (target.starts_with(kScheme)) target.remove_prefix(kScheme.size());
  return std::string(target);
}

}  // namespace

Cwm_OMTREBINBaseDlg::Cwm_OMTREBINBaseDlg(const char* template_name, CWnd* parent)
    : CGeneratedDialog(kOmtrebinSetup, template_name, parent) {}

BEGIN_MESSAGE_MAP(Cwm_OMTREBINDlg, Cwm_OMTREBINBaseDlg)
  ON_BN_CLICKED(kHomePageArea, OpenHomePage)
  ON_BN_CLICKED(kMailArea, OpenMailClient)
  ON_BN_CLICKED(kMirrorArea, OpenMirrorPage)
  ON_BN_DOUBLECLICKED(kLogo, ShowCreditsBox)
END_MESSAGE_MAP()

int Cwm_OMTREBINDlg::InitUserDialog() {
  SetDlgItemText(kHomePageText, (std::string("TREBIN home page: ") + HomePageTarget).c_str());
  SetDlgItemText(kMailText, WithoutMailto(MailTarget).c_str());
  SetDlgItemText(kMirrorText, MirrorPageTarget);
  if (LanguageCode == kLanguageEnglish) {
    SetWindowText("ABOUT TREBIN");
    SetDlgItemText(IDCANCEL, "Close");
  }
  return 1;
}

void Cwm_OMTREBINDlg::OpenHomePage() { Open(HomePageTarget); }
void Cwm_OMTREBINDlg::OpenMailClient() { Open(MailTarget); }
void Cwm_OMTREBINDlg::OpenMirrorPage() { Open(MirrorPageTarget); }

void Cwm_OMTREBINDlg::Open(const char* target) {
  if (OpenLink(target)) return;
  const std::string text = LanguageCode == kLanguageEnglish
                               ? std::string("NO BROWSER\n\nNo browser was found to open\n") + target +
                                     "\n\nInstall xdg-utils (xdg-open) to open links."
                               : std::string("INGEN NETTLESER\n\nFant ingen nettleser som kan \xE5pne\n") + target +
                                     "\n\nInstaller xdg-utils (xdg-open) for \xE5 \xE5pne lenker.";
  ShowTrebinMessage(*this, text);
}

void Cwm_OMTREBINDlg::ShowCreditsBox() {
  const std::string text = LanguageCode == kLanguageEnglish
                               ? std::string("PROGRAM DEV.\n\nIdea and programming : ") + CreditsName
                               : std::string("PROGRAMUTVIKLING\n\nIde og programmering : ") + CreditsName;
  ::MessageBox(m_hWnd, text.c_str(), "TREBIN", MB_OK);
}

int RunAboutDialog(CWnd* parent) { return RunModalDialog<Cwm_OMTREBINDlg>("OMTREBIN", parent); }
