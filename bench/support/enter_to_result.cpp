#include "bench/support/enter_to_result.h"

#include "bench/support/paint_check.h"
#include "platform/afx/wnd.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"

namespace {

bool PutInput(UiDriver& driver, const DialogInput& input, InputEntry entry) {
  if (entry == InputEntry::kTyped) return driver.ClickControl(input.id) && driver.TypeText(input.text);
  HWND control = driver.Control(input.id);
  return driver.Do([control, text = input.text] { SetWindowText(control, text.c_str()); });
}

}  // namespace

void EnterToResult(benchmark::State& state, int (*run)(CWnd*), const std::vector<DialogInput>& inputs,
                   InputEntry entry, int resultId, const char* expected) {
  UiDriver driver(&RunEmptyFrameApp);
  bool ready = driver.Do([run] { run(CWnd::GetActiveWindow()); });
  for (const DialogInput& input : inputs) ready = ready && PutInput(driver, input, entry);
  if (!ready) {
    state.SkipWithError(driver.error().c_str());
    return;
  }
  HWND result = driver.Control(resultId);
  PaintCheck painted(state, [&driver] { return driver.Call([] { return PaintCallCount(); }); });
  for (auto _ : state) {
    state.PauseTiming();
    driver.Do([result] { SetWindowText(result, ""); });
    state.ResumeTiming();
    driver.PressKey("Enter");
    benchmark::DoNotOptimize(driver.Text(result));
  }
  if (driver.Text(result) != expected) state.SkipWithError(("unexpected result " + driver.Text(result)).c_str());
  driver.PressKey("Escape");
}
