#include "tools/trebin-script/script_runner.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <tuple>

#include "base/cp1252.h"
#include "base/paths.h"
#include "platform/controls/control_messages.h"
#include "platform/driver/inspectors.h"

namespace {

constexpr const char* kNotYet = " is not available yet";

int IdOf(const ScriptArgument& argument) { return std::stoi(argument.text); }

}  // namespace

std::string PrintableText(std::string_view cp1252) {
  std::string escaped;
  for (char c : cp1252) {
    switch (c) {
      case '\r': escaped += "\\r"; break;
      case '\n': escaped += "\\n"; break;
      case '\t': escaped += "\\t"; break;
      case '\\': escaped += "\\\\"; break;
      default: escaped += c;
    }
  }
  return Cp1252ToUtf8(escaped);
}

ScriptRunner::ScriptRunner(UiDriver& driver, std::filesystem::path home, std::filesystem::path output_dir,
                           std::ostream& out, std::ostream& err)
    : driver_(driver), home_(std::move(home)), output_dir_(std::move(output_dir)), out_(out), err_(err) {}

int ScriptRunner::Run(std::istream& source, const std::string& name) {
  std::string line;
  for (int number = 1; !quit_ && std::getline(source, line); ++number) {
    const ParsedLine parsed = ParseScriptLine(line, number);
    if (parsed.error) {
      err_ << name << ": line " << number << ": " << parsed.error->message << std::endl;
      return 2;
    }
    if (!parsed.command) continue;
    std::string problem = Execute(*parsed.command);
    out_.flush();
    if (!problem.empty()) {
      err_ << "line " << number << ": " << parsed.command->name << ": " << problem << std::endl;
      return 1;
    }
  }
  return 0;
}

std::string ScriptRunner::Failed() {
  std::string error = driver_.error();
  return error.empty() ? "failed" : error;
}

HWND ScriptRunner::FindControl(int id, std::string* error) {
  HWND control = driver_.Control(id);
  if (!control) *error = "no control " + std::to_string(id) + " in the active window";
  return control;
}

std::string ScriptRunner::Execute(const ScriptCommand& command) {
  const std::string& name = command.name;
  const auto& args = command.arguments;
  if (driver_.Finished()) return "the program has ended";
  if (name == "menu") return Menu(static_cast<UINT>(IdOf(args[0])));
  if (name == "click") return driver_.ClickControl(IdOf(args[0])) ? "" : Failed();
  if (name == "dblclick") return driver_.DoubleClickControl(IdOf(args[0])) ? "" : Failed();
  if (name == "type") return Type(IdOf(args[0]), args[1].text);
  if (name == "key") return driver_.PressKey(args[0].text) ? "" : Failed();
  if (name == "settext") {
    std::string error;
    HWND control = FindControl(IdOf(args[0]), &error);
    if (!control) return error;
    std::string text = args[1].text;
    return driver_.Do([control, text] { SetWindowText(control, text.c_str()); }) ? "" : Failed();
  }
  if (name == "print") {
    std::string error;
    HWND control = FindControl(IdOf(args[0]), &error);
    if (!control) return error;
    out_ << args[0].text << ": " << PrintableText(driver_.Text(control)) << "\n";
    return "";
  }
  if (name == "expect") return Expect(IdOf(args[0]), args[1].text);
  if (name == "select") return Select(IdOf(args[0]), args[1]);
  if (name == "list") return List(IdOf(args[0]));
  if (name == "state") return State(IdOf(args[0]));
  if (name == "window") {
    auto [template_name, caption] = driver_.Call([] {
      HWND active = GetActiveWindow();
      auto inspect = GetDriverInspectors().template_name;
      std::string name = inspect && active ? inspect(active) : std::string();
      return std::pair{name.empty() ? std::string("-") : name, GetWindowTextString(active)};
    });
    out_ << "window: " << template_name << " \"" << PrintableText(caption) << "\"\n";
    return "";
  }
  if (name == "expect-window") return ExpectWindow(args[0].text);
  if (name == "box") {
    if (!GetDriverInspectors().open_message_box) {
      out_ << "box: none\n";
      return "";
    }
    auto box = driver_.Call([] { return GetDriverInspectors().open_message_box(); });
    out_ << "box: " << (box ? PrintableText(box->text) : std::string("none")) << "\n";
    return "";
  }
  if (name == "answer") return Answer(args[0].text);
  if (name == "file") return PrintFile(args[0].text);
  if (name == "shot") return Shot(args[0].text);
  if (name == "close") return driver_.CloseWindow() ? "" : Failed();
  if (name == "mouse" || name == "rmouse") return ClickAt(IdOf(args[0]), IdOf(args[1]), name == "rmouse");
  if (name == "drag" || name == "rdrag") {
    return Drag({IdOf(args[0]), IdOf(args[1])}, {IdOf(args[2]), IdOf(args[3])}, name == "rdrag");
  }
  if (name == "dblclick-item") return DoubleClickItem(IdOf(args[0]), IdOf(args[1]));
  if (name == "quit") {
    quit_ = true;
    return driver_.Do([] { PostQuitMessage(0); }) ? "" : Failed();
  }
  return "unknown command";
}

std::string ScriptRunner::Menu(UINT id) {
  if (!driver_.MenuHasItem(id)) return "the menu has no item " + std::to_string(id);
  return driver_.MenuCommand(id) ? "" : Failed();
}

std::string ScriptRunner::Type(int id, const std::string& text) {
  std::string error;
  HWND control = FindControl(id, &error);
  if (!control) return error;
  if (!driver_.ClickControl(id) || !driver_.TypeText(text)) return Failed();
  const std::vector<MSG> keys = driver_.Delivered();
  const bool all_taken = driver_.Call([control, &keys] {
    for (const MSG& key : keys) {
      if (key.hwnd != control && !IsChild(control, key.hwnd)) return false;
    }
    return true;
  });
  return all_taken ? "" : "control " + std::to_string(id) + " did not take every key typed";
}

std::string ScriptRunner::PressTaken(HWND top, const char* what) {
  const std::vector<MSG> events = driver_.Delivered();
  const bool taken = driver_.Call([top, &events] {
    for (const MSG& event : events) {
      const bool press = event.message == WM_LBUTTONDOWN || event.message == WM_RBUTTONDOWN ||
                         event.message == WM_LBUTTONDBLCLK || event.message == WM_RBUTTONDBLCLK;
      if (press && (event.hwnd == top || IsChild(top, event.hwnd))) return true;
    }
    return false;
  });
  return taken ? "" : std::string("the active window did not take the ") + what;
}

std::string ScriptRunner::ClickAt(int x, int y, bool right) {
  const auto [top, point] = driver_.Call([x, y] {
    POINT p{x, y};
    ClientToScreen(GetActiveWindow(), &p);
    return std::pair{GetActiveWindow(), p};
  });
  if (!driver_.Click(point, right ? MouseButton::kRight : MouseButton::kLeft)) return Failed();
  return PressTaken(top, "click");
}

std::string ScriptRunner::Drag(POINT from, POINT to, bool right) {
  constexpr int kSteps = 8;
  const auto [top, start, end] = driver_.Call([from, to] {
    POINT a = from, b = to;
    ClientToScreen(GetActiveWindow(), &a);
    ClientToScreen(GetActiveWindow(), &b);
    return std::tuple{GetActiveWindow(), a, b};
  });
  const MouseButton button = right ? MouseButton::kRight : MouseButton::kLeft;
  if (!driver_.MoveTo(start) || !driver_.ButtonDown(button)) return Failed();
  if (std::string problem = PressTaken(top, "press"); !problem.empty()) return problem;
  for (int step = 1; step <= kSteps; ++step) {
    const POINT at{start.x + (end.x - start.x) * step / kSteps, start.y + (end.y - start.y) * step / kSteps};
    if (!driver_.MoveTo(at)) return Failed();
  }
  return driver_.ButtonUp(button) ? "" : Failed();
}

std::string ScriptRunner::DoubleClickItem(int id, int index) {
  std::string error;
  HWND list = FindControl(id, &error);
  if (!list) return error;
  const auto centre = driver_.Call([list, index]() -> std::optional<POINT> {
    RECT item;
    if (SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
      return std::nullopt;
    POINT p{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
    ClientToScreen(list, &p);
    return p;
  });
  if (!centre) return "control " + std::to_string(id) + " has no item " + std::to_string(index);
  if (!driver_.DoubleClick(*centre)) return Failed();
  int presses = 0;
  for (const MSG& event : driver_.Delivered()) {
    presses += event.hwnd == list && (event.message == WM_LBUTTONDOWN || event.message == WM_LBUTTONDBLCLK);
  }
  return presses == 2 ? "" : "control " + std::to_string(id) + " did not take the double click";
}

std::string ScriptRunner::Expect(int id, const std::string& expected) {
  std::string error;
  HWND control = FindControl(id, &error);
  if (!control) return error;
  std::string actual = driver_.Text(control);
  if (actual == expected) return "";
  return "expected \"" + PrintableText(expected) + "\", got \"" + PrintableText(actual) + "\"";
}

std::string ScriptRunner::ExpectWindow(const std::string& name) {
  auto [template_name, caption] = driver_.Call([] {
    HWND active = GetActiveWindow();
    auto inspect = GetDriverInspectors().template_name;
    return std::pair{inspect && active ? inspect(active) : std::string(), GetWindowTextString(active)};
  });
  if (EqualsIgnoreCase1252(template_name, name) || caption == name) return "";
  return "expected window " + PrintableText(name) + ", the active window is " +
         (template_name.empty() ? std::string("-") : template_name) + " \"" + PrintableText(caption) + "\"";
}

std::string ScriptRunner::Select(int id, const ScriptArgument& choice) {
  const DriverInspectors& inspectors = GetDriverInspectors();
  if (!inspectors.select_index || !inspectors.select_text) return std::string("select") + kNotYet;
  std::string error;
  HWND control = FindControl(id, &error);
  if (!control) return error;
  bool found = false;
  std::string text = choice.text;
  bool by_text = choice.quoted;
  if (!driver_.Do([&found, control, text, by_text] {
        const DriverInspectors& hooks = GetDriverInspectors();
        found = by_text ? hooks.select_text(control, text) : hooks.select_index(control, std::stoi(text));
      })) {
    return Failed();
  }
  return found ? "" : "control " + std::to_string(id) + " has no item " + PrintableText(text);
}

std::string ScriptRunner::List(int id) {
  if (!GetDriverInspectors().items) return std::string("list") + kNotYet;
  std::string error;
  HWND control = FindControl(id, &error);
  if (!control) return error;
  auto items = driver_.Call([control] { return GetDriverInspectors().items(control); });
  if (!items) return "control " + std::to_string(id) + " has no items";
  out_ << id << ":";
  for (const std::string& item : *items) out_ << " \"" << PrintableText(item) << "\"";
  out_ << "\n";
  return "";
}

std::string ScriptRunner::State(int id) {
  std::string error;
  HWND control = FindControl(id, &error);
  if (!control) return error;
  auto [visible, enabled, focused, check] = driver_.Call([control] {
    auto inspect = GetDriverInspectors().check_state;
    return std::tuple{IsWindowVisible(control) != FALSE, IsWindowEnabled(control) != FALSE,
                      GetFocus() == control, inspect ? inspect(control) : -1};
  });
  out_ << id << ": " << (visible ? "visible" : "hidden") << " " << (enabled ? "enabled" : "disabled");
  if (check >= 0) out_ << " " << (check == 1 ? "checked" : check == 2 ? "indeterminate" : "unchecked");
  out_ << " " << (focused ? "focused" : "unfocused") << "\n";
  return "";
}

std::string ScriptRunner::Answer(const std::string& label) {
  if (!GetDriverInspectors().open_message_box) return std::string("answer") + kNotYet;
  auto box = driver_.Call([] { return GetDriverInspectors().open_message_box(); });
  if (!box) return "no message box is open";
  // The answer names the button's result, whatever language its label is in.
  static const std::pair<const char*, int> kResults[] = {{"OK", IDOK},       {"Cancel", IDCANCEL}, {"Abort", IDABORT},
                                                         {"Retry", IDRETRY}, {"Ignore", IDIGNORE}, {"Yes", IDYES},
                                                         {"No", IDNO}};
  int wanted = 0;
  for (const auto& [name, result] : kResults) {
    if (label == name) wanted = result;
  }
  for (const auto& [button, id] : box->buttons) {
    if (id == wanted) return driver_.ClickControl(id) ? "" : Failed();
  }
  return "the message box has no " + label + " button";
}

std::string ScriptRunner::PrintFile(const std::string& name) {
  std::filesystem::path path = home_ / MapDataPath(name, home_);
  std::ifstream file(path, std::ios::binary);
  if (!file) return "cannot read " + PrintableText(name);
  std::ostringstream content;
  content << file.rdbuf();
  out_ << Cp1252ToUtf8(content.str());
  if (!content.str().empty() && content.str().back() != '\n') out_ << "\n";
  return "";
}

std::string ScriptRunner::Shot(const std::string& name) {
  std::filesystem::path path = std::filesystem::path(Cp1252ToUtf8(name));
  if (path.is_relative()) path = output_dir_ / path;
  HWND window = driver_.Call([] {
    HWND active = GetActiveWindow();
    if (active) return active;
    auto tops = TopLevelWindows();
    return tops.empty() ? static_cast<HWND>(nullptr) : tops.front();
  });
  if (!window) return "no window to take a picture of";
  return driver_.Screenshot(window, path) ? "" : Failed();
}
