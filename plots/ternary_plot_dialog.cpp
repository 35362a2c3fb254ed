#include "plots/ternary_plot_dialog.h"

#include <cmath>
#include <string>

#include "base/cp1252_literal.h"
#include "chemcore/language.h"
#include "framework/dialog_fields.h"
#include "framework/list_box_model.h"
#include "framework/list_button_ids.h"
#include "framework/list_edit_buttons.h"
#include "framework/list_load.h"
#include "platform/afx/paint_dc.h"
#include "platform/controls/button.h"
#include "platform/controls/control_messages.h"
#include "plots/ternary_drawing.h"
#include "plots/ternary_experiment_logic.h"
#include "plots/ternary_geometry_logic.h"
#include "plots/ternary_printing.h"
#include "plots/ternary_run_function.h"
#include "settings/settings.h"

using namespace ternary_layout;

namespace {

constexpr int kDataField = 102;
constexpr int kPrintButton = 103;
constexpr int kLegendField = 10458;
constexpr int kSplineList = 10385;
constexpr int kConnectBox = 10384;
constexpr int kDeleteSplineButton = 10392;
constexpr int kGridBox = 10393;
constexpr int kDirectionBox = 10451;
constexpr int kNumbersBox = 10457;
constexpr int kPercentBox = 10394;
constexpr int kCalculateButton = 10381;
constexpr int kHelpButton = 10459;
constexpr int kNameField = 10167;
constexpr int kExperimentList = 10120;
constexpr int kDataSetRadios[kTernaryDataSets] = {10395, 10396, 10397, 10453};
constexpr int kSideTextFields[3] = {10387, 10388, 10389};
constexpr int kCornerNameFields[3] = {10454, 10455, 10456};
constexpr RECT kPlotInvalidRect{0, 0, 434, 427};

constexpr ControlFont kHelv11{"Helv", -11};
constexpr ControlFont kHelv12{"Helv", -12};
constexpr ControlSetup kTriplotControls[] = {
    {100, 100, Grey()},
    {108, 108, Grey()},
    {110, 111, Grey()},
    {10384, 10384, Grey()},
    {10386, 10386, Grey()},
    {10390, 10391, Grey()},
    {10393, 10402, Grey()},
    {10451, 10451, Grey()},
    {10453, 10453, Grey()},
    {10457, 10457, Grey()},
    {kDataField, kDataField, FontOnly(&kHelv11)},
    {10454, 10456, FontOnly(&kHelv11)},
    {kLegendField, kLegendField, FontOnly(&kHelv11)},
    {10387, 10389, FontOnly(&kHelv12)},
    {kPrintButton, kPrintButton, Picture(ControlPicture::kButtonFace, "TBPRINT")},
    {104, 104, Picture(ControlPicture::kStretched, "TERNARY2")},
};
constexpr DialogSetup kTriplotSetup{kTriplotControls, WHITE_BRUSH};

constexpr EnglishText kEnglishTexts[] = {
    {IDCANCEL, "Close"},        {kCalculateButton, "Calculate"}, {kHelpButton, "Help"},
    {111, "Select symbol"},     {110, "Legend"},                 {10390, "A(%)  B(%)  Text"},
    {10391, "A - B - C Text"},  {108, "Angled text"},            {10386, "Splines"},
    {kConnectBox, "Connect"},   {kDeleteSplineButton, "Delete"}, {kGridBox, "Grid"},
    {kDirectionBox, "Direction"}, {kNumbersBox, "Numbers"},      {kPercentBox, "Percent"},
    {10400, "Name (experiment)"}, {10401, "Edit list box"},      {kListBeforeButton, "Before"},
    {kListAfterButton, "After"}, {kListReplaceButton, "Replace"}, {kListDeleteButton, "Delete"},
    {10402, "Save"},
};

constexpr const char* kHelpNorwegian =
    "MUSBRUK\nSpline-punkter (blå rektangler) genereres og flyttes med venstre mustast\nRektanglene fjernes med "
    "høyre mustast\nSYMBOL & TEKSTVALG:\n\n[-s] = Skjul symbol    \n[-t] = Skjul symboltekst   \n[sf] = Liten "
    "font    \n[bf] = Stor font\nEKSEMPLER\n1)  3 10 Symbol & tekst\n2)  10 10 Bare tekst[-s]\n3)  20 5 Bare "
    "symbol[-t]\n4)  30 8 Stor font[bf][-s] \n5)  40 4 Liten font[sf][-s]"_cp;
constexpr const char* kHelpEnglish =
    "MOUSE\nGenerate and move spline points (blue rectangles) by \nthe left mouse button.\nDelete rectangles by "
    "the right mouse button\nSYMBOL & TEXT OPTIONS:\n[-s] = Hide symbol    \n[-t] = Hide symbol text   \n[sf] = "
    "Small font    \n[bf] = Big font\nSAMPLES\n1)  3 10 Symbol & text\n2)  10 10 Text only[-s]\n3)  20 5 Symbol "
    "only[-t]\n4)  30 8 Big font[bf][-s] \n5)  40 4 Small font[sf][-s]";

int Checked(bool on) { return on ? BST_CHECKED : BST_UNCHECKED; }

}  // namespace

Cwm_TRIPLOTBaseDlg::Cwm_TRIPLOTBaseDlg(const char* name, CWnd* parent)
    : CGeneratedDialog(kTriplotSetup, name, parent) {}

BEGIN_MESSAGE_MAP(Cwm_TRIPLOTDlg, Cwm_TRIPLOTBaseDlg)
  AFX_ENTRY(WM_PAINT, AfxCallVoid, DrawTernaryPlot)
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONDOWN()
  AFX_ENTRY(WM_LBUTTONDBLCLK, AfxCallMouse, OnLButtonDown)  // a quick second press grabs or adds all the same
  ON_WM_LBUTTONUP()
  ON_WM_RBUTTONDOWN()
  AFX_ENTRY(WM_RBUTTONDBLCLK, AfxCallMouse, OnRButtonDown)  // and deletes all the same
  ON_WM_RBUTTONUP()
  ON_BN_CLICKED(kCalculateButton, RepaintTernaryPlot)
  ON_BN_CLICKED(kPrintButton, OnPrint)
  ON_EN_CHANGE(10387, RepaintTernaryPlot)
  ON_EN_CHANGE(10388, RepaintTernaryPlot)
  ON_EN_CHANGE(10389, RepaintTernaryPlot)
  ON_EN_CHANGE(10454, RepaintTernaryPlot)
  ON_EN_CHANGE(10455, RepaintTernaryPlot)
  ON_EN_CHANGE(10456, RepaintTernaryPlot)
  ON_EN_CHANGE(kLegendField, RepaintTernaryPlot)
  ON_CBN_SELCHANGE(kSplineList, OnSplineSelected)
  ON_BN_CLICKED(kConnectBox, OnConnect)
  ON_BN_CLICKED(kDeleteSplineButton, OnDeleteSpline)
  ON_BN_CLICKED(kGridBox, OnGrid)
  ON_BN_CLICKED(kDirectionBox, OnDirection)
  ON_BN_CLICKED(kPercentBox, OnPercent)
  ON_BN_CLICKED(kNumbersBox, OnNumbers)
  ON_CONTROL_RANGE(BN_CLICKED, 10395, 10397, OnDataSetRadio)
  ON_CONTROL_RANGE(BN_CLICKED, 10453, 10453, OnDataSetRadio)
  ON_BN_CLICKED(kHelpButton, OnHelp)
  ON_LIST_EDIT_BUTTONS(kListButtons, OnEditExperiments)
  ON_LBN_DBLCLK(kExperimentList, LoadTernaryExperiment)
END_MESSAGE_MAP()

int Cwm_TRIPLOTDlg::InitTernaryPlotDialog() {
  ListBoxModel experiments(GetDlgItem(kExperimentList)->m_hWnd);
  ShowListReadLimit(*this, experiments_.ShownFileName(), experiments_.Load(experiments));

  if (LanguageCode != kLanguageEnglish) SetWindowText("TERNÆRT PLOTT"_cp);
  SetEnglishTexts(*this, "TERNARY PLOT", kEnglishTexts);
  currentSpline_ = 0;
  for (int s = 1; s <= kTernarySplines; ++s)
    SendDlgItemMessage(kSplineList, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>((std::to_string(s) + " spline").c_str()));
  SendDlgItemMessage(kSplineList, CB_SETCURSEL, 0);

  LimitFieldText(*this, {kDataField}, static_cast<int>(kTernaryDataTextMax));
  LimitFieldText(*this, {kLegendField, kNameField, 10387, 10388, 10389, 10454, 10455, 10456},
                 static_cast<int>(kExperimentFieldMax));

  TernaryPlotOptions.CurrentDataSet = ValidDataSet(TernaryPlotOptions.CurrentDataSet);
  TernaryPlot = TernaryPlotState{};
  TernaryPlot.splines[0].closed = TernaryPlotOptions.ConnectDefault == 1 ? 1 : 0;
  ShowOptions();
  return 1;
}

void Cwm_TRIPLOTDlg::ShowOptions() {
  const TernaryPlotOptionValues& o = TernaryPlotOptions;
  SendDlgItemMessage(kGridBox, BM_SETCHECK, Checked(o.GridMode == 1 || o.GridMode == 2));
  SendDlgItemMessage(kDirectionBox, BM_SETCHECK, Checked(o.GridMode == 2 || o.GridMode == 3));
  for (int set = 0; set < kTernaryDataSets; ++set)
    SendDlgItemMessage(kDataSetRadios[set], BM_SETCHECK, Checked(set == o.CurrentDataSet));
  SendDlgItemMessage(kPercentBox, BM_SETCHECK, Checked(o.PercentNumbers == 1));
  SendDlgItemMessage(kConnectBox, BM_SETCHECK, Checked(TernaryPlot.splines[0].closed != 0));
  SendDlgItemMessage(kNumbersBox, BM_SETCHECK, Checked(o.ShowNumbers == 1));
}

void Cwm_TRIPLOTDlg::StoreDataFields() {
  const auto set = static_cast<std::size_t>(TernaryPlotOptions.CurrentDataSet);
  TernaryPlot.dataTexts[set] = FieldText(*this, kDataField);
  TernaryPlot.legendTexts[set] = FieldText(*this, kLegendField);
}

void Cwm_TRIPLOTDlg::ShowDataSetFields() {
  const auto set = static_cast<std::size_t>(TernaryPlotOptions.CurrentDataSet);
  SetDlgItemText(kDataField, TernaryPlot.dataTexts[set].c_str());
  SetDlgItemText(kLegendField, TernaryPlot.legendTexts[set].c_str());
}

void Cwm_TRIPLOTDlg::DrawTernaryPlot() {
  for (int i = 0; i < 3; ++i) {
    TernaryPlot.sideTexts[static_cast<std::size_t>(i)] = FieldText(*this, kSideTextFields[i]);
    TernaryPlot.cornerNames[static_cast<std::size_t>(i)] = FieldText(*this, kCornerNameFields[i]);
  }
  StoreDataFields();
  ParseTernaryDataSets(TernaryPlot, LanguageCode);
  {
    CPaintDC dc(this);
    DrawTernaryPicture(dc, LayoutTernaryPlot(TernaryPlot, TernaryPlotOptions, LanguageCode));
  }
  OnPaint();
}

void Cwm_TRIPLOTDlg::RepaintTernaryPlot() { InvalidateRect(&kPlotInvalidRect, TRUE); }

void Cwm_TRIPLOTDlg::OnMouseMove(UINT flags, CPoint point) {
  const auto x = static_cast<float>(point.x);
  const auto y = static_cast<float>(point.y);
  const bool inside = InsideTriangle(x, y);
  SetCursor(LoadCursor(nullptr, inside ? IDC_CROSS : IDC_ARROW));
  if (mouseButtonState_ == 1 && (flags & MK_LBUTTON) == 0) EndDrag();
  if (mouseButtonState_ == 1 && splineEditMode_ == 2 && inside) {
    TernarySpline& spline = TernaryPlot.splines[static_cast<std::size_t>(dragSpline_)];
    spline.x[static_cast<std::size_t>(dragPoint_)] = PixelToPlotUnits(x - static_cast<float>(dragOffsetX_));
    spline.y[static_cast<std::size_t>(dragPoint_)] = PixelToPlotUnits(y - static_cast<float>(dragOffsetY_));
    RepaintTernaryPlot();
  }
  Default();
}

void Cwm_TRIPLOTDlg::OnLButtonDown(UINT, CPoint point) {
  mouseButtonState_ = 1;
  splineEditMode_ = 0;
  const auto x = static_cast<float>(point.x);
  const auto y = static_cast<float>(point.y);
  if (InsideTriangle(x, y)) {
    SetCapture();
    if (const auto hit = HitSplinePoint(TernaryPlot, x, y)) {
      const TernarySpline& spline = TernaryPlot.splines[static_cast<std::size_t>(hit->spline)];
      const auto point = static_cast<std::size_t>(hit->point);
      splineEditMode_ = 2;
      dragSpline_ = hit->spline;
      dragPoint_ = hit->point;
      dragOffsetX_ = static_cast<int>(std::trunc(x - static_cast<float>(spline.x[point]) * kS));
      dragOffsetY_ = static_cast<int>(std::trunc(y - static_cast<float>(spline.y[point]) * kS));
    } else {
      AddSplinePoint(TernaryPlot.splines[static_cast<std::size_t>(currentSpline_)], PixelToPlotUnits(x),
                     PixelToPlotUnits(y));
      splineEditMode_ = 1;
    }
    RepaintTernaryPlot();
  }
  Default();
}

void Cwm_TRIPLOTDlg::EndDrag() {
  mouseButtonState_ = 0;
  splineEditMode_ = 0;
  if (GetCapture() == this) ReleaseCapture();
}

void Cwm_TRIPLOTDlg::OnLButtonUp(UINT, CPoint) {
  EndDrag();
  Default();
}

void Cwm_TRIPLOTDlg::OnRButtonDown(UINT, CPoint point) {
  mouseButtonState_ = 2;
  splineEditMode_ = 0;
  const auto x = static_cast<float>(point.x);
  const auto y = static_cast<float>(point.y);
  if (InsideTriangle(x, y)) {
    if (const auto hit = HitSplinePoint(TernaryPlot, x, y)) {
      DeleteSplinePoint(TernaryPlot.splines[static_cast<std::size_t>(hit->spline)], hit->point);
      splineEditMode_ = 3;
      RepaintTernaryPlot();
    }
  }
  Default();
}

void Cwm_TRIPLOTDlg::OnRButtonUp(UINT, CPoint) {
  mouseButtonState_ = 0;
  Default();
}

void Cwm_TRIPLOTDlg::OnPrint() { PrintTernaryPlot(m_hWnd); }

void Cwm_TRIPLOTDlg::OnSplineSelected() {
  const auto selected = static_cast<int>(SendDlgItemMessage(kSplineList, CB_GETCURSEL));
  if (selected < 0 || selected >= kTernarySplines) return;
  currentSpline_ = selected;
  const TernarySpline& spline = TernaryPlot.splines[static_cast<std::size_t>(selected)];
  SendDlgItemMessage(kConnectBox, BM_SETCHECK, Checked(spline.closed != 0));
}

void Cwm_TRIPLOTDlg::OnConnect() {
  int& closed = TernaryPlot.splines[static_cast<std::size_t>(currentSpline_)].closed;
  closed = closed == 0 ? 1 : 0;
  RepaintTernaryPlot();
}

void Cwm_TRIPLOTDlg::OnDeleteSpline() {
  TernaryPlot.splines[static_cast<std::size_t>(currentSpline_)].count = 0;
  RepaintTernaryPlot();
}

void Cwm_TRIPLOTDlg::OnGrid() {
  int& mode = TernaryPlotOptions.GridMode;
  if (mode >= 0 && mode <= 3) mode = (mode == 0 ? 1 : mode == 1 ? 0 : mode == 2 ? 3 : 2);
  RepaintTernaryPlot();
}

void Cwm_TRIPLOTDlg::OnDirection() {
  int& mode = TernaryPlotOptions.GridMode;
  if (mode >= 0 && mode <= 3) mode = (mode == 0 ? 3 : mode == 3 ? 0 : mode == 1 ? 2 : 1);
  RepaintTernaryPlot();
}

void Cwm_TRIPLOTDlg::OnPercent() {
  TernaryPlotOptions.PercentNumbers = TernaryPlotOptions.PercentNumbers == 0 ? 1 : 0;
  RepaintTernaryPlot();
}

void Cwm_TRIPLOTDlg::OnNumbers() {
  TernaryPlotOptions.ShowNumbers = TernaryPlotOptions.ShowNumbers == 1 ? 0 : 1;
  RepaintTernaryPlot();
}

void Cwm_TRIPLOTDlg::OnDataSetRadio(UINT id) {
  StoreDataFields();
  for (int set = 0; set < kTernaryDataSets; ++set)
    if (kDataSetRadios[set] == static_cast<int>(id)) TernaryPlotOptions.CurrentDataSet = set;
  ShowDataSetFields();
  RepaintTernaryPlot();
}

void Cwm_TRIPLOTDlg::OnHelp() {
  MessageBox(m_hWnd, LanguageCode == kLanguageNorwegian ? kHelpNorwegian : kHelpEnglish, "TREBIN", MB_OK);
}

void Cwm_TRIPLOTDlg::OnEditExperiments(UINT id) {
  StoreDataFields();
  TernaryExperiment experiment;
  experiment.name = FieldText(*this, kNameField);
  experiment.splines = TernaryPlot.splines;
  const TernaryPlotOptionValues& o = TernaryPlotOptions;
  experiment.options = {o.GridMode, o.CurrentDataSet, o.PercentNumbers, o.ConnectDefault, o.ShowNumbers};
  for (int i = 0; i < 3; ++i) {
    experiment.sideTexts[static_cast<std::size_t>(i)] = FieldText(*this, kSideTextFields[i]);
    experiment.cornerNames[static_cast<std::size_t>(i)] = FieldText(*this, kCornerNameFields[i]);
  }
  experiment.dataTexts = TernaryPlot.dataTexts;
  experiment.legendTexts = TernaryPlot.legendTexts;
  ListBoxModel list(GetDlgItem(kExperimentList)->m_hWnd);
  const ListEditResult result =
      experiments_.Apply(kListButtons.OperationOf(id), experiment, list);
  if (result.keyFieldText) SetDlgItemText(kNameField, result.keyFieldText->c_str());
  if (result.outcome == ListEditOutcome::EntryChanged) PickSelectedEntryAgain(*this, kExperimentList);
  if (!result.message.empty()) MessageBox(m_hWnd, result.message.c_str(), "TREBIN", MB_OK);
}

void Cwm_TRIPLOTDlg::LoadTernaryExperiment() {
  ListBoxModel list(GetDlgItem(kExperimentList)->m_hWnd);
  const TernaryExperimentFile::Picked picked = experiments_.Pick(list, FieldText(*this, kNameField));
  ShowTrebinMessage(*this, picked.message);
  if (const auto& found = picked.experiment) {
    SetDlgItemText(kNameField, found->name.c_str());
    TernaryPlot.splines = found->splines;
    TernaryPlotOptions.GridMode = found->options.gridMode;
    TernaryPlotOptions.CurrentDataSet = ValidDataSet(found->options.currentDataSet);
    TernaryPlotOptions.PercentNumbers = found->options.percentNumbers;
    TernaryPlotOptions.ConnectDefault = found->options.connectDefault;
    TernaryPlotOptions.ShowNumbers = found->options.showNumbers;
    for (int i = 0; i < 3; ++i) {
      SetDlgItemText(kSideTextFields[i], found->sideTexts[static_cast<std::size_t>(i)].c_str());
      SetDlgItemText(kCornerNameFields[i], found->cornerNames[static_cast<std::size_t>(i)].c_str());
    }
    TernaryPlot.dataTexts = found->dataTexts;
    TernaryPlot.legendTexts = found->legendTexts;
    ShowDataSetFields();
  }
  ShowOptions();
  SendDlgItemMessage(kSplineList, CB_SETCURSEL, 0);
  currentSpline_ = 0;
  RepaintTernaryPlot();
}

int RunTernaryPlotDialog(CWnd* parent) { return RunModalDialog<Cwm_TRIPLOTDlg>("TRIPLOT", parent); }
