#include "plots/function_plot_dialog.h"

#include <cmath>

#include "chemcore/expression_error_words.h"
#include "chemcore/language.h"
#include "framework/list_box_model.h"
#include "framework/list_edit_buttons.h"
#include "framework/list_load.h"
#include "platform/afx/paint_dc.h"
#include "platform/controls/control_messages.h"
#include "plots/curve_fit_logic.h"
#include "plots/function_plot_data_set_logic.h"
#include "plots/function_plot_first_start.h"
#include "plots/function_plot_lists_logic.h"
#include "plots/function_plot_messages_logic.h"
#include "plots/function_plot_model_logic.h"
#include "plots/function_plot_printing.h"
#include "plots/function_plot_setup.h"
#include "plots/print_options_dialog.h"
#include "settings/settings.h"

using namespace funcplot;

namespace {

constexpr DialogSetup kFuncplotSetup{kControls, WHITE_BRUSH};
constexpr UINT kShowPlotWarning = WM_APP + 18;

int Toggled(int value) { return value == 1 ? 0 : 1; }

}  // namespace

Cwm_FUNCPLOTBaseDlg::Cwm_FUNCPLOTBaseDlg(const char* name, CWnd* parent)
    : CGeneratedDialog(kFuncplotSetup, name, parent) {}

Cwm_FUNCPLOTDlg::Cwm_FUNCPLOTDlg(const char* name, CWnd* parent)
    : Cwm_FUNCPLOTBaseDlg(name, parent), editor_(PlotDataSetEditorConfig(LanguageCode)) {}

BEGIN_MESSAGE_MAP(Cwm_FUNCPLOTDlg, Cwm_FUNCPLOTBaseDlg)
  AFX_ENTRY(WM_PAINT, AfxCallVoid, DrawPlot)
  ON_WM_LBUTTONDOWN()
  // A press soon after another at the same place comes as a double click: it starts a drag all the same.
  AFX_ENTRY(WM_LBUTTONDBLCLK, AfxCallMouse, OnLButtonDown)
  ON_WM_MOUSEMOVE()
  ON_WM_LBUTTONUP()
  ON_MESSAGE(kShowPlotWarning, OnShowPlotWarning)
  ON_BN_CLICKED(kCalculateButton, CalculatePlot)
  ON_BN_CLICKED(kPrintButton, PrintPlot)
  ON_BN_CLICKED(kPrintOptionsButton, OnPrintOptions)
  ON_CONTROL_RANGE(BN_CLICKED, kHidePointsBox, kHidePointsBox, OnOptionBox)
  ON_CONTROL_RANGE(BN_CLICKED, kGridBox, kFrameBox, OnOptionBox)
  ON_BN_CLICKED(kRadiansBox, OnRadians)
  ON_CONTROL_RANGE(BN_CLICKED, kFirstDerivativeRadio, kPlainRadio, OnDerivativeRadio)
  ON_LBN_SELCHANGE(kFitList, OnFitModelList)
  ON_LBN_SELCHANGE(kInterpolationList, OnInterpolationList)
  ON_EN_CHANGE(kDataField, OnDataTextChange)
  ON_CONTROL_RANGE(EN_CHANGE, kTitleField, kYAxisField, OnFigureTextChange)
  ON_LIST_EDIT_BUTTONS(kListButtons, EditPlotDataSets)
  ON_LBN_DBLCLK(kNameList, LoadPlotDataSet)
END_MESSAGE_MAP()

int Cwm_FUNCPLOTDlg::InitUserDialog() {
  ListBoxModel names(GetDlgItem(kNameList)->m_hWnd);
  ShowListReadLimit(*this, editor_.ShownFileName(), editor_.Load(names));
  for (const char* text : FitListTexts(LanguageCode)) SendDlgItemMessage(kFitList, LB_ADDSTRING, 0, LPARAM(text));
  for (const char* text : InterpolationListTexts(LanguageCode))
    SendDlgItemMessage(kInterpolationList, LB_ADDSTRING, 0, LPARAM(text));
  SelectFitModelInLists();
  SetEnglishTexts(*this, "CURVE FIT & FUNCTION PLOT", kEnglishTexts);
  CheckDlgButton(kHidePointsBox, PlotHidePoints == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kGridBox, PlotShowGrid == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kFrameBox, PlotShowFrame == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kRadiansBox, PlotRadians == 1 ? BST_CHECKED : BST_UNCHECKED);
  SetDerivativeRadios(PlotDerivativeMode == 1 || PlotDerivativeMode == 2 ? PlotDerivativeMode : 0);
  FunctionPlot.plotRangeState = kPlotRangeAutoscale;
  LimitFieldText(*this, {kDataField}, static_cast<int>(kPlotDataFieldLimit));
  LimitFieldText(*this, {kTitleField, kXAxisField, kYAxisField, kNameField}, static_cast<int>(kPlotFigureTextLimit));
  LimitFieldText(*this, {kXMinField, kXMinField + 1, kXMinField + 2, kXMinField + 3}, 37);
  LimitFieldText(*this, {kFunctionField}, static_cast<int>(kPlotFunctionLimit));
  LimitFieldText(*this, {kManipulationField}, 123);
  return 1;
}

void Cwm_FUNCPLOTDlg::SelectFitModelInLists() {
  SendDlgItemMessage(kFitList, LB_SETCURSEL, static_cast<WPARAM>(FitItemOfCode(PlotFitModel)));
  SendDlgItemMessage(kInterpolationList, LB_SETCURSEL, static_cast<WPARAM>(InterpolationItemOfCode(PlotFitModel)));
}

void Cwm_FUNCPLOTDlg::SetDerivativeRadios(int mode) {
  CheckDlgButton(kPlainRadio, mode == 0 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kFirstDerivativeRadio, mode == 1 ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(kSecondDerivativeRadio, mode == 2 ? BST_CHECKED : BST_UNCHECKED);
}

PlotDrawOptions Cwm_FUNCPLOTDlg::DrawOptions() const {
  return {PlotHidePoints, PlotShowGrid, PlotShowFrame, PlotFitModel};
}

void Cwm_FUNCPLOTDlg::CheckRange() {
  std::array<std::string, 4> fields;
  for (int i = 0; i < 4; ++i) fields[i] = FieldText(*this, kXMinField + i);
  CheckRangeFields(fields, FunctionPlot);
}

void Cwm_FUNCPLOTDlg::CalculatePlot() {
  CheckRange();
  FunctionPlot.plotRangeState = RangeStateForCalculate(FunctionPlot.plotRangeState);
  warningArmed_ = true;
  RedrawPlot();
}

void Cwm_FUNCPLOTDlg::RedrawPlot() {
  FunctionPlot.redrawPart = PlotRedrawPart::Whole;
  InvalidateRect(&PlotTextLayout::kPlotArea, TRUE);
}

void Cwm_FUNCPLOTDlg::ApplyOptionChange() {
  if (FunctionPlot.plotRangeState == kPlotRangeEdited) {
    CalculatePlot();
  } else {
    RedrawPlot();
  }
}

void Cwm_FUNCPLOTDlg::OnOptionBox(UINT id) {
  CheckRange();
  std::int32_t& setting = id == kHidePointsBox ? PlotHidePoints : id == kGridBox ? PlotShowGrid : PlotShowFrame;
  setting = Toggled(setting);
  ApplyOptionChange();
}

void Cwm_FUNCPLOTDlg::OnFitModelList() { ChooseFitModel(kFitList, kInterpolationList, FitCodeOfItem); }

void Cwm_FUNCPLOTDlg::OnInterpolationList() {
  ChooseFitModel(kInterpolationList, kFitList, InterpolationCodeOfItem);
}

void Cwm_FUNCPLOTDlg::ChooseFitModel(int list, int otherList, int (*codeOfItem)(int item)) {
  CheckRange();
  SendDlgItemMessage(otherList, LB_SETCURSEL, static_cast<WPARAM>(-1));
  const auto item = static_cast<int>(SendDlgItemMessage(list, LB_GETCURSEL));
  if (item >= 0) PlotFitModel = codeOfItem(item);
  fitModelChosen_ = true;
  ApplyOptionChange();
}

void Cwm_FUNCPLOTDlg::OnRadians() {
  PlotRadians = Toggled(PlotRadians);
  CalculatePlot();
}

void Cwm_FUNCPLOTDlg::OnDerivativeRadio(UINT id) {
  PlotDerivativeMode = id == kPlainRadio ? 0 : id == kFirstDerivativeRadio ? 1 : 2;
  CalculatePlot();
}

void Cwm_FUNCPLOTDlg::OnDataTextChange() {
  FunctionPlot.plotRangeState = kPlotRangeAutoscale;
  warningArmed_ = true;
}

void Cwm_FUNCPLOTDlg::OnFigureTextChange(UINT id) {
  const int yAxisX = FunctionPlot.textLayout.YAxisTextX();
  RECT area{};
  if (id == kTitleField) {
    FunctionPlot.redrawPart = PlotRedrawPart::Title;
    area = {0, 135, 497, 135 + PlotTextLayout::kTitleHeight};
  } else if (id == kXAxisField) {
    FunctionPlot.redrawPart = PlotRedrawPart::XAxisText;
    area = {80, 404, 497, 404 + PlotTextLayout::kAxisTextHeight};
  } else if (FunctionPlot.textLayout.leftmostYLabel < PlotTextLayout::kYLabelsClearOfText) {
    // Y labels in the Y-axis text's column make room for it.
    RedrawPlot();
    return;
  } else {
    FunctionPlot.redrawPart = PlotRedrawPart::YAxisText;
    area = {yAxisX, 132, yAxisX + PlotTextLayout::kAxisTextHeight, 380};
  }
  InvalidateRect(&area, TRUE);
}

void Cwm_FUNCPLOTDlg::DrawPlot() {
  WaitCursor wait;
  CPaintDC dc(this);
  PlotFigureTexts& texts = FunctionPlot.figureTexts;
  texts = {FieldText(*this, kTitleField).substr(0, kPlotFigureTextLimit),
           FieldText(*this, kXAxisField).substr(0, kPlotFigureTextLimit),
           FieldText(*this, kYAxisField).substr(0, kPlotFigureTextLimit)};
  if (FunctionPlot.redrawPart == PlotRedrawPart::Whole) FullDrawing(dc);
  DrawFunctionPlotTexts(dc, texts, FunctionPlot.textLayout, FunctionPlot.redrawPart);
  FunctionPlot.redrawPart = PlotRedrawPart::Whole;
  FunctionPlot.plotRangeState = kPlotRangeKeep;
  if (!pendingWarnings_.empty()) PostMessage(kShowPlotWarning);
}

void Cwm_FUNCPLOTDlg::FullDrawing(CDC& dc) {
  FunctionPlotInput input;
  input.dataText = FieldText(*this, kDataField);
  input.function = FieldText(*this, kFunctionField);
  input.manipulation = FieldText(*this, kManipulationField);
  input.fitModel = PlotFitModel;
  input.derivativeMode = PlotDerivativeMode;
  input.radians = PlotRadians;
  const RangeFieldsToWrite write = ComputeFunctionPlot(input, FunctionPlot);
  const FunctionPlotDrawing& drawing = FunctionPlot.drawing;

  // Raised after the paint, once per data change; why there is no fit also for a model just chosen.
  if (warningArmed_ && (drawing.tooManyPairs || drawing.tooManyCharacters)) {
    pendingWarnings_.push_back(drawing.tooManyPairs ? TooManyPairsMessage(LanguageCode)
                                                    : TooManyCharactersMessage(LanguageCode));
  }
  if (warningArmed_ || fitModelChosen_) {
    const std::string refusal = PlotRefusalMessage(drawing.pipeline.refusal, LanguageCode);
    if (!refusal.empty()) pendingWarnings_.push_back(refusal);
  }
  if (!pendingWarnings_.empty()) warningArmed_ = false;
  fitModelChosen_ = false;
  WriteRangeFields(write);
  // Emptied when there is no fit, so that no earlier fit stands beside these data.
  SetFieldText(*this, kEquationField, drawing.pipeline.equation);
  SetFieldText(*this, kR2Field, drawing.pipeline.r2);
  SetFieldText(*this, kSseField, drawing.pipeline.sse);
  if (drawing.HasBody()) {
    PlotDrawOptions options = DrawOptions();
    options.yAxisText = !FunctionPlot.figureTexts.yAxis.empty();
    DrawFunctionPlotBody(dc, drawing, options, FunctionPlot.textLayout);
  }
  const int functionCode = drawing.functionPresent && drawing.functionError > 0 ? drawing.functionError : 0;
  SetFieldText(*this, kFunctionError, GetEvaluatorErrorText(functionCode, LanguageCode));
  std::string manipulationError;
  if (drawing.manipulationPresent) {
    manipulationError = drawing.pipeline.points.Count() == 0
                            ? "XY-DATA ?"
                            : GetEvaluatorErrorText(drawing.pipeline.manipulationError, LanguageCode);
  }
  SetFieldText(*this, kManipulationError, manipulationError);
}

void Cwm_FUNCPLOTDlg::WriteRangeFields(const std::array<bool, 4>& which) {
  const PlotRange& r = FunctionPlot.plotRange;
  const double values[4] = {r.xMin, r.xMax, r.yMin, r.yMax};
  double drawn[4] = {};
  for (int i = 0; i < 4; ++i) {
    // A field that already says the value keeps its own text ("2460100.25" is no "2.4601E+06"); where six
    // digits do not say it, the bound gets the digits its window's width needs.
    const std::string shown = FieldText(*this, kXMinField + i);
    const std::string six = RangeFieldText(values[i]);
    const double span = i < 2 ? r.xMax - r.xMin : r.yMax - r.yMin;
    const std::string text = RangeFieldValue(shown) == values[i] ? shown
                             : RangeFieldValue(six) == values[i] ? six
                                                                 : RangeFieldText(values[i], std::abs(span));
    if (which[i] && text != shown) SetFieldText(*this, kXMinField + i, text);
    drawn[i] = RangeFieldValue(text);
  }
  if (FunctionPlot.drawing.HasBody()) FunctionPlot.drawnPlotRange = {drawn[0], drawn[1], drawn[2], drawn[3]};
}

LRESULT Cwm_FUNCPLOTDlg::OnShowPlotWarning(WPARAM, LPARAM) {
  std::vector<std::string> warnings;
  warnings.swap(pendingWarnings_);
  for (const std::string& warning : warnings) ShowTrebinMessage(*this, warning);
  return 0;
}

void Cwm_FUNCPLOTDlg::PrintPlot() { PrintFunctionPlot(this, FunctionPlot, DrawOptions()); }

void Cwm_FUNCPLOTDlg::OnPrintOptions() { RunPrintOptionsDialog(this); }

int RunFuncPlotDialog(CWnd* parent) {
  // The start-up press ends as a run cancelled before it is shown would, without building the dialog.
  if (FirstStartFlag) {
    FirstStartFlag = 0;
    return IDCANCEL;
  }
  return RunModalDialog<Cwm_FUNCPLOTDlg>("FUNCPLOT", parent);
}
