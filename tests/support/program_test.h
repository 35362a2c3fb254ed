// A GoogleTest fixture that runs a program under the test driver, in a fresh copy of the shipped data folder,
// so that tests read as scripts:
//
//   TEST_F(ProgramTest, OpensBalance) {
//     StartProgram(&RunTrebin);
//     STEP(ClickControl(107));
//     EXPECT_EQ(Driver().Text(Driver().ActiveWindow()), "Balansere");
//   }
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>

#include "base/data_folder.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "tests/support/temp_dir.h"

class ProgramTest : public ::testing::Test {
 protected:
  // Prepares the data folder (the working folder and $TREBIN_HOME while the program runs) and starts it;
  // `beforeStart`, when given, runs in between.
  void StartProgram(AppEntry entry = GetAppEntry(), const std::function<void()>& beforeStart = nullptr) {
    auto shipped = FindShippedDats();
    ASSERT_TRUE(shipped) << "no shipped dats folder";
    std::string error;
    ASSERT_TRUE(PrepareDataFolder(home_.path(), *shipped, &error)) << error;
    if (beforeStart) beforeStart();
    setenv("TREBIN_HOME", home_.path().c_str(), 1);
    driver_ = std::make_unique<UiDriver>(entry);
  }

  void TearDown() override {
    driver_.reset();
    std::filesystem::current_path(start_folder_);
    unsetenv("TREBIN_HOME");
  }

  UiDriver& Driver() { return *driver_; }
  const TempDir& Home() const { return home_; }

 private:
  std::filesystem::path start_folder_ = std::filesystem::current_path();
  TempDir home_;
  std::unique_ptr<UiDriver> driver_;
};

// One driver step that must succeed, reported with the driver's explanation (and window tree) when it does not.
#define STEP(call) ASSERT_TRUE(Driver().call) << Driver().error()
