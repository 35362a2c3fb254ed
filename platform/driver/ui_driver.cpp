#include "platform/driver/ui_driver.h"

#include <cctype>
#include <map>
#include <sstream>

#include "platform/core/hit_test.h"
#include "platform/core/input.h"
#include "platform/core/input_delivery.h"
#include "platform/headless/headless_backend.h"
#include "platform/menus/menu.h"

namespace {

constexpr auto kSlice = std::chrono::milliseconds(20);

struct KeyStroke {
  UINT key = 0;
  unsigned char character = 0;
  bool shift = false;
  bool alt = false;
  bool control = false;
};

std::optional<KeyStroke> ParseKeyName(std::string_view name) {
  KeyStroke stroke;
  for (;;) {
    if (name.starts_with("Shift+")) {
      stroke.shift = true;
      name.remove_prefix(6);
    } else if (name.starts_with("Alt+")) {
      stroke.alt = true;
      name.remove_prefix(4);
    } else if (name.starts_with("Ctrl+")) {
      stroke.control = true;
      name.remove_prefix(5);
    } else {
      break;
    }
  }
  static const std::map<std::string_view, std::pair<UINT, unsigned char>> keys = {
      {"Enter", {VK_RETURN, '\r'}}, {"Escape", {VK_ESCAPE, 0x1B}}, {"Tab", {VK_TAB, '\t'}},
      {"Space", {VK_SPACE, ' '}},   {"Backspace", {VK_BACK, 8}},   {"Up", {VK_UP, 0}},
      {"Down", {VK_DOWN, 0}},       {"Left", {VK_LEFT, 0}},        {"Right", {VK_RIGHT, 0}},
      {"Home", {VK_HOME, 0}},       {"End", {VK_END, 0}},          {"Delete", {VK_DELETE, 0}},
      {"F4", {VK_F4, 0}},           {"F10", {VK_F10, 0}},
  };
  if (auto it = keys.find(name); it != keys.end()) {
    stroke.key = it->second.first;
    stroke.character = it->second.second;
  } else if (name.size() == 1 && std::isalnum(static_cast<unsigned char>(name[0]))) {
    char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    stroke.key = static_cast<UINT>(upper);
    char typed = stroke.shift ? upper : static_cast<char>(std::tolower(static_cast<unsigned char>(upper)));
    stroke.character = static_cast<unsigned char>(stroke.control ? (upper & 0x1F) : typed);
  } else {
    return std::nullopt;
  }
  return stroke;
}

void InjectStroke(const KeyStroke& stroke) {
  if (stroke.control) InjectKey(VK_CONTROL, true);
  if (stroke.shift) InjectKey(VK_SHIFT, true);
  if (stroke.alt) InjectKey(VK_MENU, true);
  InjectKey(stroke.key, true, stroke.character);
  InjectKey(stroke.key, false);
  if (stroke.alt) InjectKey(VK_MENU, false);
  if (stroke.shift) InjectKey(VK_SHIFT, false);
  if (stroke.control) InjectKey(VK_CONTROL, false);
}

KeyStroke StrokeForCharacter(unsigned char c) {
  KeyStroke stroke;
  stroke.character = c;
  if (c == '\n' || c == '\r') {
    stroke.key = VK_RETURN;
    stroke.character = '\r';
  } else if (c == '\t') {
    stroke.key = VK_TAB;
  } else if (c == ' ') {
    stroke.key = VK_SPACE;
  } else if (std::isalnum(c)) {
    stroke.key = static_cast<UINT>(std::toupper(c));
  } else {
    stroke.key = VK_OEM;
  }
  return stroke;
}

HWND FindDescendant(HWND parent, int id) {
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (GetDlgCtrlID(child) == id) return child;
  }
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    if (HWND found = FindDescendant(child, id)) return found;
  }
  return nullptr;
}

void DescribeTree(HWND window, int depth, std::ostringstream& out) {
  RECT rect;
  GetWindowRect(window, &rect);
  DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
  out << std::string(static_cast<std::size_t>(depth) * 2, ' ') << reinterpret_cast<std::uintptr_t>(window) << " "
      << GetClassNameOf(window) << " id=" << GetDlgCtrlID(window) << " \"" << GetWindowTextString(window) << "\""
      << ((style & WS_VISIBLE) ? "" : " hidden") << ((style & WS_DISABLED) ? " disabled" : "")
      << (GetFocus() == window ? " focus" : "") << (GetActiveWindow() == window ? " active" : "") << " ("
      << rect.left << "," << rect.top << ")-(" << rect.right << "," << rect.bottom << ")\n";
  for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
    DescribeTree(child, depth + 1, out);
  }
}

bool TakesDoubleClicks(HWND window) {
  return (GetClassLong(window, GCL_STYLE) & CS_DBLCLKS) != 0;
}

// Whether the menu or one of its submenus has an item with this command id.
bool MenuHolds(HMENU menu, UINT id) {
  for (int position = 0; menu && position < GetMenuItemCount(menu); ++position) {
    if (GetMenuItemID(menu, position) == id || MenuHolds(GetSubMenu(menu, position), id)) return true;
  }
  return false;
}

HWND MenuWindow() {
  for (HWND top : TopLevelWindows()) {
    if (GetMenu(top)) return top;
  }
  HWND active = GetActiveWindow();
  return active ? GetAncestor(active, GA_ROOTOWNER) : nullptr;
}

}  // namespace

UiDriver::UiDriver(std::function<int()> app_main, std::chrono::milliseconds timeout) : timeout_(timeout) {
  thread_ = std::thread([this, app_main = std::move(app_main)] { UiThreadMain(app_main); });
  WaitIdle();
}

UiDriver::~UiDriver() {
  auto deadline = std::chrono::steady_clock::now() + timeout_;
  while (!Finished()) {
    // A request left over when the program has ended (run by RunUiTasks below) must not end the next one.
    PostUiTask([this] {
      if (!Finished()) PostQuitMessage(0);
    });
    std::unique_lock lock(mutex_);
    changed_.wait_for(lock, kSlice, [this] { return finished_; });
    if (std::chrono::steady_clock::now() > deadline && !finished_) {
      std::fprintf(stderr, "UiDriver: the program does not end\n");
      std::abort();
    }
  }
  thread_.join();
  RunUiTasks();
}

void UiDriver::UiThreadMain(std::function<int()> app_main) {
  SetIdleHook([this] { OnIdle(); });
  SetInputDeliveryHook([this](const MSG& event) { delivered_.push_back(event); });
  int code = app_main();
  ResetWindowSystem();
  SetInputDeliveryHook(nullptr);
  SetIdleHook(nullptr);
  std::lock_guard lock(mutex_);
  exit_code_ = code;
  finished_ = true;
  changed_.notify_all();
}

void UiDriver::OnIdle() {
  std::lock_guard lock(mutex_);
  idle_started_ = started_;
  changed_.notify_all();
}

bool UiDriver::Finished() const {
  std::lock_guard lock(mutex_);
  return finished_;
}

int UiDriver::ExitCode() const {
  std::lock_guard lock(mutex_);
  return exit_code_;
}

bool UiDriver::WaitFor(std::function<bool()> done, const char* what) {
  std::unique_lock lock(mutex_);
  if (changed_.wait_for(lock, timeout_, [&] { return done() || finished_; }) && done()) return true;
  bool finished = finished_;
  lock.unlock();
  if (finished) {
    error_ = std::string("the program ended before ") + what;
    return false;
  }
  std::string tree = Call([] {
    std::ostringstream out;
    for (HWND top : TopLevelWindows()) DescribeTree(top, 0, out);
    return out.str();
  });
  error_ = std::string("no idle after ") + what + "; windows:\n" + tree;
  return false;
}

bool UiDriver::AwaitTask(const std::function<bool(std::chrono::milliseconds)>& ready) {
  auto deadline = std::chrono::steady_clock::now() + timeout_;
  while (!ready(kSlice)) {
    if (Finished()) {
      RunUiTasks();
      return ready(kSlice);
    }
    if (std::chrono::steady_clock::now() > deadline) {
      error_ = "the UI thread did not answer";
      return false;
    }
  }
  return true;
}

bool UiDriver::PostAndWait(std::function<void()> action) {
  std::uint64_t sequence;
  {
    std::lock_guard lock(mutex_);
    if (finished_) {
      error_ = "the program has ended";
      return false;
    }
    sequence = ++posted_;
  }
  PostUiTask([this, action = std::move(action)] {
    {
      std::lock_guard lock(mutex_);
      ++started_;
    }
    action();
  });
  if (WaitFor([this, sequence] { return idle_started_ >= sequence; }, "the last step")) return true;
  // A step that ended the program (closing the main window, say) succeeded.
  std::lock_guard lock(mutex_);
  if (!finished_ || started_ < sequence) return false;
  error_.clear();
  return true;
}

bool UiDriver::Do(std::function<void()> action) { return PostAndWait(std::move(action)); }

bool UiDriver::WaitIdle() { return PostAndWait([] {}); }

void UiDriver::StartTrace() {
  Call([this] { delivered_.clear(); });
}

std::vector<MSG> UiDriver::Delivered() {
  return Call([this] { return delivered_; });
}

bool UiDriver::MoveTo(POINT point) {
  StartTrace();
  return Do([point] { InjectMouseMove(point); });
}

bool UiDriver::Press(MouseButton button, PressKind kind) {
  return Do([this, button, kind] {
    // A user's separate clicks lie further apart than the double-click time; the two of a double click do not.
    const auto gap = static_cast<std::int32_t>(GetDoubleClickTime());
    DWORD time = GetTickCount();
    if (last_press_time_) {
      const auto since = static_cast<std::int32_t>(time - *last_press_time_);
      if (kind == PressKind::kSecondOfDouble) {
        time = *last_press_time_ + 1;
      } else if (since <= gap) {
        time = *last_press_time_ + static_cast<DWORD>(gap) + 1;
      }
    }
    last_press_time_ = time;
    InjectMouseButton(button, true, time);
  });
}

bool UiDriver::Release(MouseButton button) {
  return Do([this, button] {
    DWORD time = GetTickCount();
    if (last_press_time_ && static_cast<std::int32_t>(time - *last_press_time_) < 0) time = *last_press_time_;
    InjectMouseButton(button, false, time);
  });
}

bool UiDriver::ButtonDown(MouseButton button) {
  StartTrace();
  return Press(button, PressKind::kSingle);
}

bool UiDriver::ButtonUp(MouseButton button) {
  StartTrace();
  return Release(button);
}

bool UiDriver::ClickAt(POINT point, MouseButton button, PressKind kind) {
  return Do([point] { InjectMouseMove(point); }) && Press(button, kind) && Release(button);
}

bool UiDriver::Click(POINT point, MouseButton button) {
  StartTrace();
  return ClickAt(point, button, PressKind::kSingle);
}

bool UiDriver::DoubleClick(POINT point, MouseButton button) {
  StartTrace();
  return ClickAt(point, button, PressKind::kSingle) && ClickAt(point, button, PressKind::kSecondOfDouble);
}

bool UiDriver::ClickControlAt(int id, PressKind kind) {
  auto target = Call([id]() -> std::optional<std::pair<HWND, POINT>> {
    HWND control = FindDescendant(GetActiveWindow(), id);
    if (!control) return std::nullopt;
    RECT rect;
    GetWindowRect(control, &rect);
    POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    if (HitTestScreen(centre).window != control) return std::pair{static_cast<HWND>(nullptr), centre};
    return std::pair{control, centre};
  });
  const std::string name = "control " + std::to_string(id);
  if (!target) {
    error_ = "no " + name + " in the active window";
    return false;
  }
  if (!target->first) {
    error_ = name + " is hidden, disabled or covered";
    return false;
  }
  const std::size_t before = Call([this] { return delivered_.size(); });
  if (!ClickAt(target->second, MouseButton::kLeft, kind)) return false;
  // Taken when the control got the press as the kind of press it was; what the press started (a box, a modal
  // loop) may take the release.
  const std::string problem = Call([this, before, kind, control = target->first]() -> std::string {
    for (std::size_t i = before; i < delivered_.size(); ++i) {
      const MSG& event = delivered_[i];
      if (event.message != WM_LBUTTONDOWN && event.message != WM_LBUTTONDBLCLK) continue;
      if (event.hwnd != control) return " did not take the press";
      // The second press of a double click is a double click, unless the control's class takes none.
      const bool second = kind == PressKind::kSecondOfDouble && TakesDoubleClicks(control);
      if ((event.message == WM_LBUTTONDBLCLK) == second) return "";
      return second ? " took the second press as a single one" : " did not take the press (it came as a double click)";
    }
    return " did not take the press";
  });
  if (problem.empty()) return true;
  error_ = name + problem;
  return false;
}

bool UiDriver::ClickControl(int id) {
  StartTrace();
  return ClickControlAt(id, PressKind::kSingle);
}

bool UiDriver::DoubleClickControl(int id) {
  StartTrace();
  return ClickControlAt(id, PressKind::kSingle) && ClickControlAt(id, PressKind::kSecondOfDouble);
}

bool UiDriver::Keys(std::function<void()> inject, std::size_t strokes) {
  StartTrace();
  if (!Do(std::move(inject))) return false;
  std::size_t taken = 0;
  for (const MSG& event : Delivered()) {
    const bool down = event.message == WM_KEYDOWN || event.message == WM_SYSKEYDOWN;
    const bool modifier = event.wParam == VK_SHIFT || event.wParam == VK_CONTROL || event.wParam == VK_MENU;
    taken += down && !modifier;
  }
  if (taken < strokes) {
    error_ = "no window took the key (nothing has the focus, or the active window is disabled)";
    return false;
  }
  return true;
}

bool UiDriver::PressKey(std::string_view name) {
  auto stroke = ParseKeyName(name);
  if (!stroke) {
    error_ = "unknown key " + std::string(name);
    return false;
  }
  return Keys([stroke = *stroke] { InjectStroke(stroke); }, 1);
}

bool UiDriver::TypeText(std::string_view text) {
  std::vector<KeyStroke> strokes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    strokes.push_back(StrokeForCharacter(static_cast<unsigned char>(text[i])));
  }
  const std::size_t count = strokes.size();
  return Keys(
      [strokes = std::move(strokes)] {
        for (const KeyStroke& stroke : strokes) InjectStroke(stroke);
      },
      count);
}

bool UiDriver::MenuCommand(UINT id) {
  StartTrace();
  HWND frame = Call([] { return MenuWindow(); });
  if (!frame) {
    error_ = "no window with a menu";
    return false;
  }
  if (!Enabled(frame)) {
    error_ = "the menu's window is disabled";
    return false;
  }
  // A menu pick is something the user did, as a click on the menu would be.
  return Do([frame, id] {
    CountUserPress();
    PostMessage(frame, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
  });
}

bool UiDriver::MenuHasItem(UINT id) {
  return Call([id] {
    HWND frame = MenuWindow();
    return frame && MenuHolds(GetMenu(frame), id);
  });
}

bool UiDriver::CloseWindow(HWND window) {
  StartTrace();
  const auto found = Call([window] {
    HWND top = window ? window : GetActiveWindow();
    return std::pair{top, IsWindow(top) && IsWindowEnabled(top)};
  });
  HWND target = found.first;
  if (!found.second) {
    error_ = target ? "the window to close is disabled" : "no window to close";
    return false;
  }
  return Do([target] { InjectCloseRequest(target); });
}

HWND UiDriver::ActiveWindow() { return Call([] { return GetActiveWindow(); }); }
HWND UiDriver::Focus() { return Call([] { return GetFocus(); }); }
HWND UiDriver::Capture() { return Call([] { return GetCapture(); }); }
std::vector<HWND> UiDriver::TopLevels() { return Call([] { return TopLevelWindows(); }); }

HWND UiDriver::Control(int id, HWND top) {
  return Call([id, top] { return FindDescendant(top ? top : GetActiveWindow(), id); });
}

std::string UiDriver::Text(HWND window) { return Call([window] { return GetWindowTextString(window); }); }
bool UiDriver::Visible(HWND window) { return Call([window] { return IsWindowVisible(window) != FALSE; }); }
bool UiDriver::Enabled(HWND window) { return Call([window] { return IsWindowEnabled(window) != FALSE; }); }
DWORD UiDriver::Style(HWND window) {
  return Call([window] { return static_cast<DWORD>(GetWindowLong(window, GWL_STYLE)); });
}

RECT UiDriver::ScreenRect(HWND window) {
  return Call([window] {
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
  });
}

std::string UiDriver::ClassName(HWND window) { return Call([window] { return GetClassNameOf(window); }); }
CursorShape UiDriver::Cursor() { return Call([] { return ShapeOfCursor(GetCursor()); }); }

POINT UiDriver::Pointer() {
  return Call([] {
    POINT point;
    GetCursorPos(&point);
    return point;
  });
}

bool UiDriver::Screenshot(HWND window, const std::filesystem::path& path) {
  std::string error;
  bool saved = Call([window, path, &error] { return SaveWindowPng(window, path, &error); });
  if (!saved) error_ = error.empty() ? error_ : error;
  return saved;
}

std::string UiDriver::WindowTree() {
  return Call([] {
    std::ostringstream out;
    for (HWND top : TopLevelWindows()) DescribeTree(top, 0, out);
    return out.str();
  });
}
