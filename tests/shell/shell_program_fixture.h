// The whole program under the test driver, each test with a fresh data folder and the settings and start-up
// state of a new process.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "platform/driver/inspectors.h"
#include "plots/function_plot_first_start.h"
#include "shell/application.h"
#include "shell/client_form.h"
#include "shell/main_frame.h"
#include "settings/settings.h"
#include "tests/support/program_test.h"

// A tool as the user reaches it: through its menu command, or else by `open` run on the UI thread with the main
// window (a window opened from inside another tool).
struct ToolOpener {
  const char* tool;
  UINT menuCommand;
  void (*open)(CWnd* frame);
};

class ShellProgramTest : public ProgramTest {
 protected:
  void SetUp() override {
    saved_settings_ = SettingsFileText();
    ResetRunState();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    settings_folder_.Write("dats/trebpar.dat", saved_settings_);
    ReadSettings(settings_folder_.path());
  }

  // Ends the program, so that the test can start it again.
  void EndProgram() {
    ProgramTest::TearDown();
    ResetRunState();
  }

  // Starts the program with this settings file (none: without one).
  void Start(const std::optional<std::string>& settings = std::nullopt) {
    if (settings) Home().Write("dats/trebpar.dat", *settings);
    StartProgram(&RunTrebin);
  }

  // The settings file text that differs from the built-in one in the given lines.
  static std::string SettingsWith(const std::vector<std::pair<int, std::string>>& changes) {
    std::vector<std::string> lines;
    std::string text = SettingsFileText();
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find('\n', start);
      lines.push_back(text.substr(start, end - start));
      start = end + 1;
    }
    for (const auto& [number, value] : changes) lines[static_cast<std::size_t>(number - 1)] = value;
    std::string result;
    for (const std::string& line : lines) result += line + "\n";
    return result;
  }

  HWND Frame() {
    return Driver().Call([] { return AfxGetMainWnd() ? AfxGetMainWnd()->m_hWnd : HWND{}; });
  }
  std::string TemplateOf(HWND window) {
    return Driver().Call([window] { return GetDriverInspectors().template_name(window); });
  }
  std::vector<MessageBoxInfo> Boxes() {
    return Driver().Call([] { return OpenMessageBoxes(); });
  }
  // Answers the open box with OK as often as one comes back, ten times at most; the texts of the boxes answered.
  std::vector<std::string> AnswerBoxesTenTimes() {
    std::vector<std::string> texts;
    for (int answer = 0; answer < 10; ++answer) {
      const auto boxes = Boxes();
      if (boxes.empty()) break;
      texts.push_back(boxes.front().text);
      HWND box = boxes.front().window;
      EXPECT_TRUE(Driver().Do([box] { PressMessageBoxButton(box, IDOK); }));
    }
    return texts;
  }
  HWND Owner(HWND window) {
    return Driver().Call([window] { return GetWindow(window, GW_OWNER); });
  }

  // The tool open now: the template of the active dialog, or the template named by the "cannot create" box
  // of a tool whose dialog does not exist; empty when the main window is active and no box is open.
  std::string OpenedTool() {
    constexpr std::string_view kNotCreated = "Cannot create dialog box  ";
    if (const auto boxes = Boxes(); !boxes.empty()) {
      const std::string& text = boxes.front().text;
      return text.starts_with(kNotCreated) ? text.substr(kNotCreated.size()) : "box: " + text;
    }
    HWND active = Driver().ActiveWindow();
    return active == Frame() ? std::string() : TemplateOf(active);
  }
  // Opens the tool; it is then the active window.
  void OpenTool(const ToolOpener& opener) {
    if (opener.menuCommand) {
      STEP(MenuCommand(opener.menuCommand));
    } else {
      STEP(Do([open = opener.open] { open(AfxGetMainWnd()); }));
    }
    ASSERT_EQ(OpenedTool(), opener.tool);
  }
  // Closes the open box or the active dialog.
  void CloseOpenedTool() {
    if (const auto boxes = Boxes(); !boxes.empty()) {
      HWND box = boxes.front().window;
      STEP(Do([box] { PressMessageBoxButton(box, IDOK); }));
    } else {
      STEP(PressKey("Escape"));
    }
  }

 private:
  // What a new process starts with.
  static void ResetRunState() {
    FirstStartFlag = 1;
    StartupFeaturePending = 1;
    MainWindowClassName.clear();
  }

  std::string saved_settings_;
  TempDir settings_folder_;
};
