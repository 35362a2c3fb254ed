// The dialogs of every list and record editor under the test driver: the NMR editor opens on the 13C shifts and
// the function plot without its first-start press.
#pragma once

#include "plots/function_plot_first_start.h"
#include "reference/spectroscopy_run_functions.h"
#include "tests/support/dialog_fixture.h"

class EditorDialogTest : public ToolDialogTest {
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
