// The function plot's named data sets: storing the current plot next to or in place of the selected name,
// deleting it, and loading a set by a double click on its name (EditorRecordPick: a set with a line read in
// pieces is said, and no save is made from it).
#include "chemcore/language.h"
#include "framework/list_edit_buttons.h"
#include "platform/controls/control_messages.h"
#include "plots/function_plot_data_set_logic.h"
#include "plots/function_plot_dialog.h"
#include "plots/function_plot_lists_logic.h"
#include "plots/function_plot_setup.h"
#include "settings/settings.h"

using namespace funcplot;

PlotDataSet Cwm_FUNCPLOTDlg::ShownPlotDataSet() const {
  PlotDataSet set;
  set.name = FieldText(*this, kNameField);
  set.title = FieldText(*this, kTitleField);
  set.xAxisText = FieldText(*this, kXAxisField);
  set.yAxisText = FieldText(*this, kYAxisField);
  for (int i = 0; i < 4; ++i) set.rangeTexts[i] = FieldText(*this, kXMinField + i);
  set.hidePoints = PlotHidePoints;
  set.showGrid = PlotShowGrid;
  set.showFrame = PlotShowFrame;
  set.derivativeMode = PlotDerivativeMode;
  set.radians = PlotRadians;
  set.fitModel = PlotFitModel;
  set.dataText = FieldText(*this, kDataField);
  set.function = FieldText(*this, kFunctionField);
  set.manipulation = FieldText(*this, kManipulationField);
  return set;
}

void Cwm_FUNCPLOTDlg::EditPlotDataSets(UINT id) {
  const ListEditorOperation operation = kListButtons.OperationOf(id);
  if (pick_.RefusesSave(*this, operation)) return;
  std::vector<std::string> lines = PlotDataSetRecordLines(ShownPlotDataSet());
  KeepUnchangedLines(lines, {lines.begin(), lines.end()}, shownSet_);
  ApplyListEdit(*this, editor_, operation, std::move(lines), kNameList, kNameField);
}

void Cwm_FUNCPLOTDlg::LoadPlotDataSet() {
  FunctionPlot.zoom = PlotZoomState{};
  const auto record = pick_.Pick(*this, editor_, kNameList, kNameField, kPlotDataSetLines);
  if (!record) return;
  const PlotDataSet set = PlotDataSetFromRecord(*record);

  SetFieldText(*this, kNameField, set.name);
  SetFieldText(*this, kTitleField, set.title);
  SetFieldText(*this, kXAxisField, set.xAxisText);
  SetFieldText(*this, kYAxisField, set.yAxisText);
  double values[4];
  for (int i = 0; i < 4; ++i) {
    SetFieldText(*this, kXMinField + i, set.rangeTexts[i]);
    values[i] = RangeFieldValue(set.rangeTexts[i]);
  }
  FunctionPlot.plotRange = FunctionPlot.drawnPlotRange = {values[0], values[1], values[2], values[3]};
  if (set.optionsPresent) {
    PlotHidePoints = set.hidePoints;
    PlotShowGrid = set.showGrid;
    PlotShowFrame = set.showFrame;
    PlotRadians = set.radians;
    PlotDerivativeMode = set.derivativeMode >= 0 ? set.derivativeMode : 0;
    CheckDlgButton(kHidePointsBox, set.hidePoints ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kGridBox, set.showGrid ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kFrameBox, set.showFrame ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kRadiansBox, set.radians ? BST_CHECKED : BST_UNCHECKED);
    SetDerivativeRadios(set.derivativeMode);
  }
  PlotFitModel = set.fitModel;
  SetFieldText(*this, kDataField, set.dataText);
  SetFieldText(*this, kFunctionField, set.function);
  SetFieldText(*this, kManipulationField, set.manipulation);
  shownSet_ = ShownBuiltRecord({record->begin() + 1, record->end()}, PlotDataSetRecordLines(ShownPlotDataSet()),
                               editor_.LinesWithoutField());

  FunctionPlot.plotRangeState = kPlotRangeKeep;
  FunctionPlot.rangeAsStored = true;
  warningArmed_ = true;
  if (PlotFitModel != 1000) SelectFitModelInLists();
  RedrawPlot();
}
