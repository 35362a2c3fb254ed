#include "shell/placeholder_dialog.h"

#include <string_view>

#include "chemcore/language.h"
#include "shell/tool_globals.h"

namespace {

constexpr int kMessageText = 100;

constexpr ControlSetup kPlaceholderControls[] = {{kMessageText, kMessageText, Grey()}};
constexpr DialogSetup kPlaceholderSetup{kPlaceholderControls};

struct PlaceholderCaption {
  std::string_view template_name;
  const char* english;  // null: a window that speaks Norwegian only
};

constexpr PlaceholderCaption kCaptions[] = {
    {"TERMODYNAMIKK", "THERMOCHEMISTRY"},
    {"REDOKS", "ELECTROCHEMISTRY"},
    {"SOLUPROD", "SOLUBILITY PRODUCT"},
    {"SYREBASE", "WEAK ACID/BASE"},
    {"MASSSP", "SPECTROSCOPY"},
    {"ORDLISTE", "DICTIONARY"},
    {"UORG1", "INORGANIC ANALYSIS"},
    {"FUNCPLOT", "CURVE FIT AND FUNCTION PLOT"},
    {"MOLVIEW", "MOLECULAR 3-D VIEWER"},
    {"TRIPLOT", "TERNARY PLOT"},
};

const PlaceholderCaption* CaptionOf(std::string_view template_name) {
  for (const PlaceholderCaption& caption : kCaptions) {
    if (caption.template_name == template_name) return &caption;
  }
  return nullptr;
}

}  // namespace

Cwm_PlaceholderDlg::Cwm_PlaceholderDlg(const char* template_name, CWnd* parent)
    : CGeneratedDialog(kPlaceholderSetup, template_name, parent) {}

int Cwm_PlaceholderDlg::InitUserDialog() {
  if (LanguageCode != kLanguageEnglish) return 1;
  const PlaceholderCaption* caption = CaptionOf(m_lpszTemplateName);
  if (caption && !caption->english) return 1;
  if (caption) SetWindowText(caption->english);
  SetDlgItemText(kMessageText, "This tool is not built yet.");
  SetDlgItemText(IDCANCEL, "Close");
  return 1;
}

int Cwm_FuncPlotPlaceholderDlg::InitUserDialog() {
  if (FirstStartFlag) {
    ClickDialogButton(m_hWnd, IDCANCEL);
    FirstStartFlag = 0;
    return 1;
  }
  return Cwm_PlaceholderDlg::InitUserDialog();
}

int RunPlaceholderDialog(const char* template_name, CWnd* parent) {
  return RunModalDialog<Cwm_PlaceholderDlg>(template_name, parent);
}
