// The ternary plot's interactive costs: a full repaint with two data sets and ten splines of 49 points,
// and a click in the triangle that adds a spline point and repaints.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/core/api.h"
#include "plots/ternary_plot_dialog.h"
#include "plots/ternary_state_logic.h"
#include "settings/settings.h"

namespace {

// The dialog made as a modeless window, so that the benchmark thread keeps running.
class OpenPlot {
 public:
  OpenPlot() {
    plot_.Create("TRIPLOT", nullptr);
    plot_.ShowWindow(SW_SHOW);
  }
  ~OpenPlot() { plot_.DestroyWindow(); }
  HWND window() const { return plot_.m_hWnd; }

 private:
  Cwm_TRIPLOTDlg plot_{"TRIPLOT", nullptr};
};

void FillPlot(int firstFullSpline) {
  TernaryPlotOptions = {2, 0, 1, 1, 1, 0, 1};
  std::string set1, set2;
  for (int i = 0; i < 40; ++i) {
    set1 += std::to_string(i) + " " + std::to_string(50 - i) + " point " + std::to_string(i) + "\r\n";
    set2 += std::to_string(60 - i) + " " + std::to_string(i / 2) + " p" + std::to_string(i) + "[sf]\r\n";
  }
  TernaryPlot.dataTexts[1] = set2;
  TernaryPlot.legendTexts = {"First", "Second", "", ""};
  for (int s = firstFullSpline; s < kTernarySplines; ++s) {
    TernarySpline& spline = TernaryPlot.splines[static_cast<std::size_t>(s)];
    spline.count = 0;
    spline.closed = s % 2;
    for (int p = 0; p < kSplineMaxPoints; ++p) AddSplinePoint(spline, 8000 + 150 * p, 7000 + 800 * s + (p % 7) * 90);
  }
}

void RepaintFullPlot(benchmark::State& state) {
  OpenPlot plot;
  if (!plot.window()) return state.SkipWithError("no TRIPLOT window");
  FillPlot(0);
  SetDlgItemText(plot.window(), 102, "10 20 first\r\n30 30 second[bf]\r\n");
  for (auto _ : state) {
    InvalidateRect(plot.window(), nullptr, TRUE);
    UpdateWindow(plot.window());
  }
}
BENCHMARK(RepaintFullPlot)->Unit(benchmark::kMillisecond);

void ClickAddsASplinePoint(benchmark::State& state) {
  OpenPlot plot;
  if (!plot.window()) return state.SkipWithError("no TRIPLOT window");
  FillPlot(1);
  UpdateWindow(plot.window());
  int clicks = 0;
  for (auto _ : state) {
    const LPARAM at = MAKELPARAM(190 + clicks % 40, 260);
    SendMessage(plot.window(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessage(plot.window(), WM_LBUTTONUP, 0, at);
    UpdateWindow(plot.window());
    if (++clicks % 40 == 0) TernaryPlot.splines[0].count = 0;
  }
}
BENCHMARK(ClickAddsASplinePoint)->Unit(benchmark::kMillisecond);

}  // namespace
