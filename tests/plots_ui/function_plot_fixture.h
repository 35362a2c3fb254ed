// Runs the function plot dialog under the test driver with the plot's options and state fresh for each test,
// and helpers that read and set the range fields and drag with the mouse.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "platform/controls/control_messages.h"
#include "platform/dialogs/print_dialog.h"
#include "plots/curve_fit_logic.h"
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
// Four readings whose straight line is 0.15 + 1.94 * X.
inline constexpr const char* kLineReadings = "1 2.1\r\n2 3.9\r\n3 6.2\r\n4 7.8";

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
  // The range fields say the window drawn, to six digits of its width.
  void ExpectRangesSayTheWindowDrawn(const std::array<std::string, 4>& shown) {
    const PlotRange drawn = Driver().Call([] { return FunctionPlot.plotRange; });
    const std::array<double, 4> bounds{drawn.xMin, drawn.xMax, drawn.yMin, drawn.yMax};
    for (std::size_t i = 0; i < 4; ++i) {
      const double span = i < 2 ? drawn.xMax - drawn.xMin : drawn.yMax - drawn.yMin;
      EXPECT_NEAR(std::stod(shown[i]), bounds[i], span * 1e-5) << "field " << i;
    }
  }
  void TypeRanges(const std::array<std::string, 4>& ranges) {
    for (int i = 0; i < 4; ++i) Type(funcplot_test::kXMin + i, ranges[i]);
  }
  // Chooses fit model `code` (kFitBestFit, kFitNone, kFitLine ...) in its list, taking the box a model that does
  // not fit the data before shows.
  void ChooseModel(int code) {
    const int item = code <= 2 ? code - 1 : code - 2;
    HWND list = Driver().Control(funcplot_test::kFitList, Dialog());
    Driver().Call([list, item] { return SendMessage(list, LB_SETTOPINDEX, static_cast<WPARAM>(item), 0); });
    ClickListItem(funcplot_test::kFitList, item);
    TakeMessageBox();
  }
  // A straight-line fit of four readings, for what comes next to replace.
  void FitALineFirst() {
    ChooseModel(kFitLine);
    Put(funcplot_test::kData, funcplot_test::kLineReadings);
    Click(funcplot_test::kCalculate);
    EXPECT_EQ(TakeMessageBox(), std::nullopt);
    EXPECT_EQ(Text(funcplot_test::kEquation), "0.15 + 1.94 * X");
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
