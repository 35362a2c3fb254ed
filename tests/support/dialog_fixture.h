// Runs one dialog over an empty frame under the test driver in a fresh, empty working folder, with helpers that
// act and read as a user does: type into a field, press a button, pick a list entry, answer a message box.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/afx/wnd.h"
#include "platform/dialogs/message_box.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "tests/support/temp_dir.h"

using RunFunction = int (*)(CWnd*);

// Columns first..last of a window's pixels that hold dark (text) pixels.
struct InkRun {
  int first;
  int last;
};

class ToolDialogTest : public ::testing::Test {
 public:
  // A control's rectangle in the pixels of the active window.
  RECT RectInWindow(int id);
  // Runs of columns of `area` (active window pixels) holding dark pixels; runs `gap` or fewer columns apart join.
  std::vector<InkRun> InkRuns(const RECT& area, int gap);

 protected:
  void SetUp() override;
  void TearDown() override;

  // Sets the language (and whatever else) before the dialog runs.
  void SetLanguage(int code);
  // Runs the dialog over the frame; it is the active window afterwards.
  void Open(RunFunction run);
  UiDriver& Driver() { return *driver_; }
  const TempDir& Home() const { return home_; }

  std::string Text(int id);
  HWND Dialog() { return driver_->ActiveWindow(); }
  // Focuses the field with a click, selects all of it and types `text` over it.
  void Type(int id, std::string_view text);
  // Focuses the field with a click, selects all of it and pastes `text` over it with Ctrl+V (the way a user puts
  // control characters and DEL into a field).
  void Paste(int id, std::string_view text);
  // Replaces the field's text from code (no typing, no focus change).
  void Put(int id, const std::string& text);
  void Click(int id);
  void PressEnter();
  bool Checked(int id);
  std::vector<std::string> ListItems(int id);
  int ListSelection(int id);
  void ClickListItem(int id, int index);
  void DoubleClickListItem(int id, int index);
  // The text of the open message box, which is then closed with OK; none when no box is open.
  std::optional<std::string> TakeMessageBox();

  // A data file under the working folder, as the program names it ("dats/datfiles/atomdata/x.dat").
  std::string ReadData(std::string_view relative) const { return home_.Read(relative); }
  void WriteData(std::string_view relative, std::string_view content) const { home_.Write(relative, content); }
  bool DataExists(std::string_view relative) const { return std::filesystem::exists(home_.path() / relative); }

 private:
  std::optional<POINT> ListItemCentre(int id, int index);

  std::filesystem::path start_folder_ = std::filesystem::current_path();
  TempDir home_;
  std::unique_ptr<UiDriver> driver_;
};

#define STEP(call) ASSERT_TRUE(Driver().call) << Driver().error()
