#include "ptable/periodic_table_dialog.h"

#include "chemcore/element_tables.h"
#include "chemcore/language.h"
#include "ptable/periodic_table_logic.h"
#include "ptable/run_functions.h"
#include "ptable/selected_element.h"
#include "ptable/superscript_labels.h"
#include "settings/settings.h"

namespace {

constexpr ControlFont kHelv11{"Helv", -11};
constexpr ControlSetup kPeriodesystemetControls[] = {
    {501, 603, White(&kHelv11)}, {604, 623, Grey()},         {625, 628, Grey()},         {630, 630, Grey()},
    {632, 632, Grey()},          {634, 635, Grey()},         {637, 637, Grey()},         {639, 644, Grey()},
    {690, 691, Grey()},          {696, 696, Grey()},         {629, 629, Grey(&kHelv11)}, {631, 631, Grey(&kHelv11)},
    {633, 633, Grey(&kHelv11)},  {692, 693, Grey(&kHelv11)}, {695, 695, Grey(&kHelv11)},
};
constexpr DialogSetup kPeriodesystemetSetup{kPeriodesystemetControls};

constexpr int kFirstElementButton = kElementButtonBaseId + 1;
constexpr int kLastElementButton = kElementButtonBaseId + kElementCount;
constexpr int kGraphicsButton = 697;

struct EnglishText {
  int id;
  const char* text;
};

constexpr EnglishText kEnglishTexts[] = {
    {604, "Atomic number"},
    {607, "Name"},
    {605, "Relative atomic mass  u"},
    {606, "Melting point   C"},
    {608, "Boiling point    C"},
    {609, "Density   g/cm"},
    {610, "Covalent radius   *10     m"},
    {611, "Atomic radius      *10     m"},
    {696, "Atomic volume  cm   /mol"},
    {613, "First ionization potential V"},
    {614, "Specific heat capacity       Jg   K"},
    {617, "Electrical conductivity  *10   Ohm   cm"},
    {618, "Thermal conductivity    Wcm   K"},
    {612, "Electronegativity Pauling"},
    {616, "Heat of fusion kJ/mol"},
    {615, "Heat of vaporization kJ/mol"},
    {619, "Acid-base properties"},
    {623, "Number of stable isotopes"},
    {621, "Electron configuration"},
    {622, "Oxidation states"},
    {625, "Phase           20   C"},
    {620, "Crystal structure"},
    {633, "Group"},
    {643, "Lanthanides ->"},
    {644, "Actinides    ->"},
    {kGraphicsButton, "Graphics"},
    {IDCANCEL, "Close"},
};

// The superscripts that ShowPropertyValues writes again, in its order.
constexpr EnglishText kSuperscriptTexts[] = {
    {628, "-10"}, {630, "-10"}, {626, "o"},  {690, "o"}, {691, "o"},
    {632, "-1"},  {640, "-1"},  {637, "-1"}, {635, "6"}, {641, "3"},
};

constexpr SuperscriptLabel kSuperscripts[] = {
    {690, 606, "C", true},    {626, 608, "C", true},    {627, 609, "g/cm", false}, {628, 610, "*10", false},
    {630, 611, "*10", false}, {641, 696, "cm", false},  {632, 614, "Jg", false},   {634, 614, "K", false},
    {635, 617, "*10", false}, {637, 617, "Ohm", false}, {639, 617, "cm", false},   {640, 618, "Wcm", false},
    {642, 618, "K", false},   {691, 625, "C", true},
};

}  // namespace

Cwm_PeriodesystemetBaseDlg::Cwm_PeriodesystemetBaseDlg(const char* name, CWnd* parent)
    : CGeneratedDialog(kPeriodesystemetSetup, name, parent) {}

void Cwm_PeriodesystemetBaseDlg::OnElementButton(UINT) { ShowElementPropertiesDialog(this); }

void Cwm_PeriodesystemetBaseDlg::OnGraphicsButton() { RunPeriodicGraphDialog(this); }

BEGIN_MESSAGE_MAP(Cwm_PeriodesystemetBaseDlg, CGeneratedDialog<CSimModalDlg>)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstElementButton, kLastElementButton, OnElementButton)
  ON_BN_CLICKED(kGraphicsButton, OnGraphicsButton)
END_MESSAGE_MAP()

int Cwm_PeriodesystemetDlg::InitPeriodicTableDialog() {
  if (LanguageCode == kLanguageEnglish) {
    SetWindowText("PERIODIC TABLE");
    for (const EnglishText& english : kEnglishTexts) SetDlgItemText(english.id, english.text);
  }
  PeriodicTableProperty = ValidPeriodicTableProperty(PeriodicTableProperty);
  SendDlgItemMessage(PeriodicTableProperty, BM_SETCHECK, BST_CHECKED);
  for (int z = 1; z <= kElementCount; ++z) SetDlgItemText(kElementButtonBaseId + z, ElementTable[z - 1].symbol);
  PlaceSuperscriptLabels(*this, kSuperscripts);
  ShowPropertyValues();
  return 1;
}

void Cwm_PeriodesystemetDlg::ShowPropertyValues() {
  const auto pressed = [this](int id) { return SendDlgItemMessage(id, BM_GETSTATE) != 0; };
  int chosen = kAtomicNumberProperty;
  if (pressed(kAtomicVolumeProperty)) {
    chosen = kAtomicVolumeProperty;
  } else {
    for (int id = kAtomicNumberProperty + 1; id <= kLastRowProperty; ++id) {
      if (IsPeriodicTableProperty(id) && pressed(id)) {
        chosen = id;
        break;
      }
    }
  }
  PeriodicTableProperty = chosen;
  for (const EnglishText& superscript : kSuperscriptTexts) SetDlgItemText(superscript.id, superscript.text);
  for (int z = 1; z <= kElementCount; ++z) {
    SetDlgItemText(kValueBoxBaseId + z, PeriodicTableValueText(chosen, z).c_str());
  }
}

BOOL Cwm_PeriodesystemetDlg::RecordFocusedElement(BOOL active) {
  for (int id = kFirstElementButton; id <= kLastElementButton; ++id) {
    if (SendDlgItemMessage(id, BM_GETSTATE) != 0) {
      SelectedElement = id - kElementButtonBaseId;
      break;
    }
  }
  return OnNcActivate(active);
}

void Cwm_PeriodesystemetDlg::OnPropertyRadio(UINT) { ShowPropertyValues(); }

BEGIN_MESSAGE_MAP(Cwm_PeriodesystemetDlg, Cwm_PeriodesystemetBaseDlg)
  AFX_ENTRY(WM_NCACTIVATE, AfxCallBool, RecordFocusedElement)
  ON_CONTROL_RANGE(BN_CLICKED, kAtomicNumberProperty, kLastRowProperty, OnPropertyRadio)
  ON_BN_CLICKED(kAtomicVolumeProperty, ShowPropertyValues)
END_MESSAGE_MAP()

int RunPeriodicTableDialog(CWnd* parent) { return RunModalDialog<Cwm_PeriodesystemetDlg>("PERIODESYSTEMET", parent); }
