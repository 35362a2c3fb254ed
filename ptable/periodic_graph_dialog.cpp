#include "ptable/periodic_graph_dialog.h"

#include "framework/dialog_fields.h"
#include "platform/afx/paint_dc.h"
#include "ptable/periodic_graph_drawing.h"
#include "ptable/periodic_graph_logic.h"
#include "ptable/run_functions.h"
#include "ptable/superscript_labels.h"
#include "settings/settings.h"

namespace {

constexpr ControlSetup kPersysgrafControls[] = {{100, 129, Grey()}, {10333, 10333, Grey()}};
constexpr DialogSetup kPersysgrafSetup{kPersysgrafControls, WHITE_BRUSH};

constexpr int kMainGroupsBox = 10333;
constexpr RECT kGraphArea{0, 130, 635, 426};

struct ControlText {
  int id;
  const char* text;
};

constexpr EnglishText kEnglishTexts[] = {
    {kMainGroupsBox, "Group IA - VIIIA"},
    {101, "Relative atomic mass  u"},
    {102, "Melting point   C"},
    {103, "Boiling point    C"},
    {104, "Density   g/cm"},
    {105, "Covalent radius   *10    m"},
    {106, "Atomic radius      *10     m"},
    {107, "Atomic volume  cm   /mol"},
    {108, "First ionization potential V"},
    {109, "Specific heat capacity       Jg   K"},
    {110, "Electrical conductivity  *10   Ohm   cm"},
    {111, "Thermal conductivity    Wcm   K"},
    {112, "Electronegativity Pauling"},
    {113, "Heat of fusion kJ/mol"},
    {114, "Heat of vaporization kJ/mol"},
    {115, "Number of stable isotopes"},
    {IDCANCEL, "Close"},
};

constexpr ControlText kSuperscriptTexts[] = {
    {117, "o"},  {118, "o"}, {119, "3"},  {120, "-10"}, {121, "-10"}, {122, "3"},  {123, "-1"},
    {124, "-1"}, {125, "6"}, {126, "-1"}, {127, "-1"},  {128, "-1"},  {129, "-1"},
};

constexpr SuperscriptLabel kSuperscripts[] = {
    {117, 102, "C", true},    {118, 103, "C", true},    {119, 104, "g/cm", false}, {120, 105, "*10", false},
    {121, 106, "*10", false}, {122, 107, "cm", false},  {123, 109, "Jg", false},   {124, 109, "K", false},
    {125, 110, "*10", false}, {126, 110, "Ohm", false}, {127, 110, "cm", false},   {128, 111, "K", false},
    {129, 111, "Wcm", false},
};

}  // namespace

Cwm_PERSYSGRAFBaseDlg::Cwm_PERSYSGRAFBaseDlg(const char* name, CWnd* parent)
    : CGeneratedDialog(kPersysgrafSetup, name, parent) {}

int Cwm_PERSYSGRAFDlg::InitPeriodicGraphDialog() {
  SetEnglishTexts(*this, "PERIODIC TABLE - GRAPHICS", kEnglishTexts);
  PlaceSuperscriptLabels(*this, kSuperscripts);
  PeriodicGraphProperty = ValidGraphProperty(PeriodicGraphProperty);
  SendDlgItemMessage(PeriodicGraphProperty, BM_SETCHECK, BST_CHECKED);
  if (PeriodicGraphMainGroups == 1) SendDlgItemMessage(kMainGroupsBox, BM_SETCHECK, BST_CHECKED);
  return 1;
}

void Cwm_PERSYSGRAFDlg::DrawPeriodicGraph() {
  for (int id = kFirstGraphProperty; id <= kLastGraphProperty; ++id) {
    if (SendDlgItemMessage(id, BM_GETSTATE) != 0) PeriodicGraphProperty = id;
  }
  CPaintDC dc(this);
  const bool mainGroups = IsMainGroupsMode(PeriodicGraphMainGroups);
  DrawPeriodicGraphLayout(dc, LayoutPeriodicGraph(PeriodicGraphProperty, mainGroups), mainGroups);
}

void Cwm_PERSYSGRAFDlg::RedrawPeriodicGraph() {
  InvalidateRect(&kGraphArea, TRUE);
  for (const ControlText& superscript : kSuperscriptTexts) SetDlgItemText(superscript.id, superscript.text);
}

void Cwm_PERSYSGRAFDlg::ToggleGraphMainGroups() {
  PeriodicGraphMainGroups = ToggledMainGroups(PeriodicGraphMainGroups);
  RedrawPeriodicGraph();
}

void Cwm_PERSYSGRAFDlg::OnPropertyRadio(UINT) { RedrawPeriodicGraph(); }

BEGIN_MESSAGE_MAP(Cwm_PERSYSGRAFDlg, Cwm_PERSYSGRAFBaseDlg)
  AFX_ENTRY(WM_PAINT, AfxCallVoid, DrawPeriodicGraph)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstGraphProperty, kLastGraphProperty, OnPropertyRadio)
  ON_BN_CLICKED(kMainGroupsBox, ToggleGraphMainGroups)
END_MESSAGE_MAP()

int RunPeriodicGraphDialog(CWnd* parent) { return RunModalDialog<Cwm_PERSYSGRAFDlg>("PERSYSGRAF", parent); }
