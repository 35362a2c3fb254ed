// A dialog of 100 controls: created from its template, initialised, painted and destroyed.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/support/paint_check.h"
#include "platform/core/api.h"
#include "platform/dialogs/dialog.h"
#include "platform/resources/resource_store.h"

namespace {

// Ten rows of labels, push buttons, check boxes, radios and group boxes, ten of each kind per row pair.
std::string HundredControls() {
  static const char* const kKinds[] = {
      "static %d \"Label %d\" %d %d 40 8",
      "button %d \"Push %d\" %d %d 40 14 WS_TABSTOP",
      "button %d \"Check %d\" %d %d 40 10 BS_AUTOCHECKBOX WS_TABSTOP",
      "button %d \"Radio %d\" %d %d 40 10 BS_AUTORADIOBUTTON",
      "static %d \"Right %d\" %d %d 40 8 SS_RIGHT",
  };
  std::string text = "DIALOG BENCH\nCAPTION \"Bench\"\nSTYLE WS_POPUP WS_CAPTION WS_VISIBLE\nFONT 8 \"Helv\"\nRECT 0 0 480 300\n";
  char line[160];
  for (int i = 0; i < 100; ++i) {
    int id = 100 + i;
    std::snprintf(line, sizeof(line), kKinds[i % 5], id, i, 4 + (i % 10) * 46, 4 + (i / 10) * 28);
    text += std::string("CONTROL ") + line + "\n";
  }
  return text + "CONTROL button 1 \"OK\" 4 284 40 14 BS_DEFPUSHBUTTON WS_TABSTOP\n";
}

LRESULT BenchProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

void DialogCycle(benchmark::State& state) {
  RegisterResource(ResourceType::Dialog, "BENCH", HundredControls());
  PaintCheck painted(state);
  for (auto _ : state) {
    HWND dialog = CreateDialogParam(nullptr, "BENCH", nullptr, &BenchProc, 0);
    UpdateWindow(dialog);
    DestroyWindow(dialog);
  }
  UnregisterResource(ResourceType::Dialog, "BENCH");
}
BENCHMARK(DialogCycle)->Unit(benchmark::kMillisecond);

}  // namespace
