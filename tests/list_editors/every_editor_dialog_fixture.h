// A dialog test that can open every list and record editor: the NMR editor on the 13C file, and the function
// plot past its first-start press.
#pragma once

#include "plots/function_plot_first_start.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/support/dialog_fixture.h"

class EveryEditorDialogTest : public ToolDialogTest {
 protected:
  void SetUp() override {
    ToolDialogTest::SetUp();
    Driver().Call([] {
      SpectrumKind = 4;
      FirstStartFlag = 0;
    });
  }
  void TearDown() override {
    Driver().Call([] {
      SpectrumKind = 0;
      FirstStartFlag = 1;
    });
    ToolDialogTest::TearDown();
  }
};
