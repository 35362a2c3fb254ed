// Runs the function plot dialog under the test driver with the plot's options and state fresh for each test,
// and helpers that read and set the range fields and drag with the mouse.
#pragma once

#include <array>
#include <string>

#include "platform/dialogs/print_dialog.h"
#include "plots/function_plot_first_start.h"
#include "plots/function_plot_run.h"
#include "plots/function_plot_state_logic.h"
#include "settings/settings.h"
#include "tests/support/dialog_fixture.h"

namespace funcplot_test {

inline constexpr int kData = 101, kEquation = 102, kR2 = 112, kSse = 133, kTitle = 139;
inline constexpr int kXMin = 120, kXMax = 121, kYMin = 122, kYMax = 123;
inline constexpr int kFunction = 10403, kFunctionError = 10462, kManipulation = 152, kManipulationError = 10463;
inline constexpr int kGrid = 134, kFitList = 143, kInterpolationList = 10439, kName = 10167, kNames = 10120;
inline constexpr int kFirstDerivative = 10436, kSecondDerivative = 10437, kPlain = 10438;
inline constexpr int kBefore = 10173, kAfter = 10174, kReplace = 10179, kDelete = 10144, kCalculate = 10381;

}  // namespace funcplot_test

class FunctionPlotDialog : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    Driver().Call([] {
      FirstStartFlag = 0;
      FunctionPlot = FunctionPlotState{};
      PlotFitModel = 1;
      PlotHidePoints = PlotShowGrid = PlotShowFrame = PlotRadians = PlotDerivativeMode = 0;
      return 0;
    });
  }
  void TearDown() override {
    SetPrintDialogAnswerer(nullptr);
    ToolDialogTest::TearDown();
    FirstStartFlag = 1;
    PlotFitModel = 0;
    PlotDerivativeMode = 0;
    PrintPointsX = 0;
  }

  void OpenPlot() { Open(&RunFuncPlotDialog); }
  std::array<std::string, 4> Ranges() {
    using namespace funcplot_test;
    return {Text(kXMin), Text(kXMax), Text(kYMin), Text(kYMax)};
  }
  void TypeRanges(const std::array<std::string, 4>& ranges) {
    for (int i = 0; i < 4; ++i) Type(funcplot_test::kXMin + i, ranges[i]);
  }
  // What the last full drawing computed.
  FunctionPlotDrawing Drawing() {
    return Driver().Call([] { return FunctionPlot.drawing; });
  }
  // A client point of the dialog on the screen.
  POINT Screen(POINT client) {
    HWND dialog = Dialog();
    return Driver().Call([dialog, client] {
      POINT p = client;
      ClientToScreen(dialog, &p);
      return p;
    });
  }
  void Drag(POINT from, POINT to) {
    STEP(MoveTo(Screen(from)));
    STEP(ButtonDown());
    STEP(MoveTo(Screen(to)));
    STEP(ButtonUp());
  }
};
