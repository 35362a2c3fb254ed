// The periodic table's two interactive costs: switching the shown property (all 103 value boxes rewritten
// and repainted) and opening the element properties window for an element (created, filled from the data
// files, painted), in each pane.
#include <benchmark/benchmark.h>

#include "bench/support/paint_check.h"
#include "bench/support/shipped_data_home.h"
#include "framework/click_dialog_button.h"
#include "platform/core/api.h"
#include "ptable/element_properties_dialog.h"
#include "ptable/periodic_table_dialog.h"
#include "ptable/run_functions.h"
#include "ptable/selected_element.h"
#include "settings/settings.h"

namespace {

// The shipped data in a folder of its own, made the working folder for the whole run.
bool PrepareData() {
  static const ShippedDataHome home("ptable");
  return home.ready();
}

// The periodic table made as a modeless window, so that the benchmark thread keeps running, and shown (its
// template has no WS_VISIBLE), so that what changes is painted.
class OpenTable {
 public:
  OpenTable() {
    table_.Create("PERIODESYSTEMET", nullptr);
    table_.ShowWindow(SW_SHOW);
    UpdateWindow(table_.m_hWnd);
  }
  ~OpenTable() { table_.DestroyWindow(); }
  HWND window() const { return table_.m_hWnd; }
  CWnd* object() { return &table_; }

 private:
  Cwm_PeriodesystemetDlg table_{"PERIODESYSTEMET", nullptr};
};

void SwitchShownProperty(benchmark::State& state) {
  if (!PrepareData()) return state.SkipWithError("no shipped data");
  OpenTable table;
  const int properties[] = {605, 606, 607, 622, 696};
  std::size_t next = 0;
  PaintCheck painted(state);
  for (auto _ : state) {
    ClickDialogButton(table.window(), properties[next++ % std::size(properties)]);
    UpdateWindow(table.window());
  }
}
BENCHMARK(SwitchShownProperty)->Unit(benchmark::kMillisecond);

void OpenPropertiesWindow(benchmark::State& state) {
  if (!PrepareData()) return state.SkipWithError("no shipped data");
  OpenTable table;
  PropertiesPaneMode = static_cast<int>(state.range(0));
  int z = 0;
  PaintCheck painted(state);
  for (auto _ : state) {
    SelectedElement = 1 + z++ % 103;
    Cwm_EgenskaperDlg* window = ShowElementPropertiesDialog(table.object());
    UpdateWindow(window->m_hWnd);
    state.PauseTiming();
    window->DestroyWindow();
    state.ResumeTiming();
  }
}
BENCHMARK(OpenPropertiesWindow)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

void RefillOpenPropertiesWindow(benchmark::State& state) {
  if (!PrepareData()) return state.SkipWithError("no shipped data");
  OpenTable table;
  PropertiesPaneMode = static_cast<int>(state.range(0));
  Cwm_EgenskaperDlg* window = ShowElementPropertiesDialog(table.object());
  UpdateWindow(window->m_hWnd);
  int z = 0;
  PaintCheck painted(state);
  for (auto _ : state) {
    SelectedElement = 1 + z++ % 103;
    ShowElementPropertiesDialog(table.object());
    UpdateWindow(window->m_hWnd);
  }
  window->DestroyWindow();
}
BENCHMARK(RefillOpenPropertiesWindow)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
