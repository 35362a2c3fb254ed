// Executes a script against a program run by the test driver, each line as soon as it is read, so another
// program can drive it step by step. Printing commands write UTF-8 lines to `out`, flushed at once; the first
// failure is reported as "line N: ..." on `err`.
#pragma once

#include <filesystem>
#include <istream>
#include <ostream>

#include "platform/driver/ui_driver.h"
#include "tools/trebin-script/script.h"

class ScriptRunner {
 public:
  // `home` is the data folder (for `file`), `output_dir` where relative screenshot names go.
  ScriptRunner(UiDriver& driver, std::filesystem::path home, std::filesystem::path output_dir, std::ostream& out,
               std::ostream& err);

  // Reads and runs `source` (named `name` in messages) line by line: 0 when every command succeeded, 1 at the
  // first failure, 2 at the first malformed line.
  int Run(std::istream& source, const std::string& name);

 private:
  // Empty when the command succeeded, else what went wrong.
  std::string Execute(const ScriptCommand& command);
  std::string Expect(int id, const std::string& expected);
  std::string ExpectWindow(const std::string& name);
  std::string Select(int id, const ScriptArgument& choice);
  std::string Answer(const std::string& label);
  std::string PrintFile(const std::string& name);
  std::string Shot(const std::string& name);
  std::string State(int id);
  std::string List(int id);
  // A command the menu holds, as choosing it sends it.
  std::string Menu(UINT id);
  // Clicks the control, types the text and checks that every key went to the control (or a part of it).
  std::string Type(int id, const std::string& text);
  // Empty when the input of the driver's last call pressed a button in `top` or one of its descendants.
  std::string PressTaken(HWND top, const char* what);
  // A click at a point of the active window's client area; a double click on a list box item.
  std::string ClickAt(int x, int y, bool right);
  // A press at one client point of the active window, moves in steps, the release at the other.
  std::string Drag(POINT from, POINT to, bool right);
  std::string DoubleClickItem(int id, int index);
  // The control with this id in the active window, or an error.
  HWND FindControl(int id, std::string* error);
  std::string Failed();

  UiDriver& driver_;
  std::filesystem::path home_;
  std::filesystem::path output_dir_;
  std::ostream& out_;
  std::ostream& err_;
  bool quit_ = false;
};

// A text as one printed line: UTF-8, with \r \n \t and backslashes escaped.
std::string PrintableText(std::string_view cp1252);
