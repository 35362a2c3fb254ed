// The dialog benchmarks' measure: a dialog opened over an empty frame through the headless test driver, its
// fields filled, and the time from the Enter key press to the result shown (and painted) in its field.
#pragma once

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

class CWnd;

// One field of the dialog and the text it gets.
struct DialogInput {
  int id;
  std::string text;
};

// How a text gets into its field: clicked and typed key by key, or set as the control's text at once.
enum class InputEntry { kTyped, kSet };

// Opens the dialog `run` shows, puts each input in its field and measures Enter until the control `resultId`
// holds `expected`; the benchmark fails when it ends with another text or when a pass painted nothing. Runs in
// the current working folder.
void EnterToResult(benchmark::State& state, int (*run)(CWnd*), const std::vector<DialogInput>& inputs,
                   InputEntry entry, int resultId, const char* expected);
