#include "ptable/element_properties_dialog.h"

#include "chemcore/element_tables.h"
#include "chemcore/language.h"
#include "platform/controls/control_messages.h"
#include "ptable/element_properties_logic.h"
#include "ptable/run_functions.h"
#include "ptable/selected_element.h"
#include "settings/settings.h"

namespace {

constexpr ControlFont kFixedsys12{"Fixedsys", -12};
constexpr ControlSetup kEgenskaperControls[] = {
    {100, 121, Grey()},
    {184, 190, Grey()},
    {500, 500, Grey()},
    {503, 565, Grey()},
    {567, 576, Grey()},
    {10104, 10104, Grey()},
    {502, 502, White()},
    {10115, 10115, FontOnly(&kFixedsys12)},
    {566, 566, Picture(ControlPicture::kStretched, "MU_TEGN")},
    {10464, 10464, Grey(&kFixedsys12)},
};
constexpr DialogSetup kEgenskaperSetup{kEgenskaperControls};

constexpr int kFocusField = 10104;
constexpr int kHiddenField = 10115;
constexpr int kPaneList = 10464;
constexpr int kHelpButton = 196;
constexpr int kHeadingIds[] = {184, 185, 558, 559, 560, 561, 562, 563, 564,
                               565, 569, 570, 571, 572, 573, 574, 575, 576};

struct EnglishText {
  int id;
  const char* text;
};

constexpr EnglishText kEnglishTexts[] = {
    {kHelpButton, "Help"},
    {IDCANCEL, "Close"},
    {187, "History"},
    {186, "Stable isotopes"},
    {189, "Unstable isotopes"},
    {190, "Decay"},
    {188, "Susceptibility"},
    {503, "Name:"},
    {504, "Relative atomic mass:"},
    {505, "Melting point"},
    {506, "Density:"},
    {507, "Covalent radius:"},
    {509, "Atomic volume:"},
    {508, "Electron configuration:"},
    {510, "Heat of vaporization:"},
    {511, "Thermal conductivity:"},
    {500, "Acid-base properties:"},
    {512, "Oxidation states:"},
    {513, "Symbol:"},
    {514, "Atomic number:"},
    {515, "Boiling point:"},
    {516, "Electronegativity:"},
    {517, "Atomic radius:"},
    {518, "First ionization potential:"},
    {519, "Specific heat capacity:"},
    {520, "Heat of fusion:"},
    {521, "Electrical conductivity:"},
    {522, "Crystal structure:"},
    {523, "Number of stable isotopes:"},
};

}  // namespace

Cwm_EgenskaperDlg* ElementPropertiesWindow = nullptr;

Cwm_EgenskaperBaseDlg::Cwm_EgenskaperBaseDlg() : CGeneratedDialog(kEgenskaperSetup) {}

void Cwm_EgenskaperDlg::SetEnglishTexts() {
  SetWindowText("PERIODIC TABLE - PROPERTIES");
  for (const EnglishText& english : kEnglishTexts) SetDlgItemText(english.id, english.text);
}

void Cwm_EgenskaperDlg::FillElementProperties() {
  SendDlgItemMessage(kPaneList, LB_RESETCONTENT);
  if (LanguageCode == kLanguageEnglish) SetEnglishTexts();
  const int pane = PropertiesPaneMode;
  if (pane >= 0 && pane < kPaneCount) SendDlgItemMessage(kPaneRadioBaseId + pane, BM_SETCHECK, BST_CHECKED);
  SetDlgItemText(kHiddenField, "");
  const int z = SelectedElement;
  if (z <= 0 || z > kElementCount) return;
  for (const ControlText& field : ElementPropertyFields(z)) SetDlgItemText(field.id, field.text.c_str());
  for (int id : kHeadingIds) SetDlgItemText(id, "");
  for (const ControlText& heading : PaneHeadings(pane)) SetDlgItemText(heading.id, heading.text.c_str());
  for (const std::string& row : PaneRows(pane, z)) {
    SendDlgItemMessage(kPaneList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(row.c_str()));
  }
  if (pane == kUnstableIsotopesPane || pane == kDecayPane) SetDlgItemText(kHiddenField, "");
}

void Cwm_EgenskaperDlg::SelectPropertiesPane(int pane) {
  PropertiesPaneMode = pane;
  FillElementProperties();
}

void Cwm_EgenskaperDlg::OnPaneRadio(UINT id) { SelectPropertiesPane(static_cast<int>(id) - kPaneRadioBaseId); }

void Cwm_EgenskaperDlg::ShowDecaySymbolsHelp() { MessageBox(m_hWnd, DecaySymbolsHelpText().c_str(), "TREBIN", MB_OK); }

BEGIN_MESSAGE_MAP(Cwm_EgenskaperDlg, Cwm_EgenskaperBaseDlg)
  ON_EN_SETFOCUS(kFocusField, FillElementProperties)
  ON_CONTROL_RANGE(BN_CLICKED, kPaneRadioBaseId, kPaneRadioBaseId + kPaneCount - 1, OnPaneRadio)
  ON_BN_CLICKED(kHelpButton, ShowDecaySymbolsHelp)
END_MESSAGE_MAP()

Cwm_EgenskaperDlg* ShowElementPropertiesDialog(CWnd* parent) {
  const bool open = ElementPropertiesWindow && IsWindow(ElementPropertiesWindow->m_hWnd);
  Cwm_EgenskaperDlg* window = ShowModelessDialog(ElementPropertiesWindow, "EGENSKAPER", parent);
  // Showing an open window gives the focus back to the control that last had it, which need not refill.
  if (open && window) window->FillElementProperties();
  return window;
}
