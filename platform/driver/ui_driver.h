// Runs an application on its own UI thread (headless) and drives it from the calling thread: input goes in as
// a display would deliver it, each step waits until the UI thread is idle again in whatever loop it is in
// (main loop, modal dialog, message box, menu), and state is read by calls run on the UI thread.
#pragma once

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/api.h"

class UiDriver {
 public:
  // `app_main` runs on the UI thread and returns the program's exit code (AfxWinMain, say).
  explicit UiDriver(std::function<int()> app_main,
                    std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));
  // Ends a still running program (WM_QUIT through every loop), destroys what is left and joins the thread.
  ~UiDriver();
  UiDriver(const UiDriver&) = delete;
  UiDriver& operator=(const UiDriver&) = delete;

  // Runs `action` on the UI thread (it may enter a nested loop) and waits for idle, or for the program's end
  // when the action ended it. False on a timeout or when the program had ended before; error() says why (with
  // the window tree when it did not become idle).
  bool Do(std::function<void()> action);
  bool WaitIdle();
  // Runs `read` on the UI thread and returns its result.
  template <typename Read>
  auto Call(Read read) -> decltype(read());

  bool Finished() const;
  // The program's exit code once finished.
  int ExitCode() const;
  const std::string& error() const { return error_; }

  // Input. Points are on the screen. The driver is the display: it stamps each press as a user would make it,
  // so separate clicks never pair up as a double click however fast they come, and the second press of
  // DoubleClick always does.
  bool MoveTo(POINT point);
  bool Click(POINT point, MouseButton button = MouseButton::kLeft);
  bool DoubleClick(POINT point, MouseButton button = MouseButton::kLeft);
  bool ButtonDown(MouseButton button = MouseButton::kLeft);
  bool ButtonUp(MouseButton button = MouseButton::kLeft);
  // A control is found by id among the active window's descendants and clicked at its centre through
  // hit-testing; the click fails when the control is hidden, disabled or covered, or when it did not take the
  // press as a press (a double click for DoubleClickControl's second one).
  bool ClickControl(int id);
  bool DoubleClickControl(int id);
  // Key names: Enter, Escape, Tab, Shift+Tab, Space, Up, Down, Left, Right, Home, End, Delete, Backspace, F4,
  // F10, Alt+letter, Alt+F4, Ctrl+letter. Fails when no window took the key (nothing has the focus or is active,
  // or the active window is disabled).
  bool PressKey(std::string_view name);
  // Windows-1252 bytes, each as a key press with its character; "\n" is Enter. Fails as PressKey does.
  bool TypeText(std::string_view text);
  // WM_COMMAND(id, 0, 0) to the window with the menu bar, as a chosen menu item sends it (whether its menu shows
  // the item or not); fails while that window is disabled.
  bool MenuCommand(UINT id);
  // Whether that window's menu (its popups included) holds an item with this command id.
  bool MenuHasItem(UINT id);
  // The close box of a top-level window (the active one when null); fails when there is none or it is disabled.
  bool CloseWindow(HWND window = nullptr);
  // The messages the last input call's events became, in order (its moves included).
  std::vector<MSG> Delivered();

  // State, read on the UI thread.
  HWND ActiveWindow();
  HWND Focus();
  HWND Capture();
  std::vector<HWND> TopLevels();
  // A descendant of `top` (the active window when null) with this id, depth first; null when none.
  HWND Control(int id, HWND top = nullptr);
  std::string Text(HWND window);
  bool Visible(HWND window);
  bool Enabled(HWND window);
  DWORD Style(HWND window);
  RECT ScreenRect(HWND window);
  std::string ClassName(HWND window);
  CursorShape Cursor();
  POINT Pointer();
  bool Screenshot(HWND window, const std::filesystem::path& path);
  // One line per window: handle, class, id, text, style flags, rectangle, indented by depth.
  std::string WindowTree();

 private:
  enum class PressKind { kSingle, kSecondOfDouble };
  void UiThreadMain(std::function<int()> app_main);
  // The input steps behind the public calls, each adding to what Delivered() reports.
  bool Press(MouseButton button, PressKind kind);
  bool Release(MouseButton button);
  bool ClickAt(POINT point, MouseButton button, PressKind kind);
  bool ClickControlAt(int id, PressKind kind);
  // Runs `inject` (`strokes` key presses) and fails when a press reached no window.
  bool Keys(std::function<void()> inject, std::size_t strokes);
  void StartTrace();
  void OnIdle();
  bool PostAndWait(std::function<void()> action);
  bool WaitFor(std::function<bool()> done, const char* what);
  // Waits in slices until `ready`; once the program has ended, runs what is left of the UI tasks here.
  bool AwaitTask(const std::function<bool(std::chrono::milliseconds)>& ready);

  std::chrono::milliseconds timeout_;
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t posted_ = 0;         // tasks handed to the UI thread
  std::uint64_t started_ = 0;        // tasks the UI thread began (UI thread writes)
  std::uint64_t idle_started_ = 0;   // started_ at the UI thread's last idle
  bool finished_ = false;
  int exit_code_ = 0;
  std::string error_;
  // UI thread only: the display time of the last press, and the messages input became since StartTrace.
  std::optional<DWORD> last_press_time_;
  std::vector<MSG> delivered_;
  std::thread thread_;
};

template <typename Read>
auto UiDriver::Call(Read read) -> decltype(read()) {
  using Result = decltype(read());
  auto promise = std::make_shared<std::promise<Result>>();
  auto future = promise->get_future();
  PostUiTask([promise, read]() mutable {
    if constexpr (std::is_void_v<Result>) {
      read();
      promise->set_value();
    } else {
      promise->set_value(read());
    }
  });
  if (!AwaitTask([&future](std::chrono::milliseconds slice) {
        return future.wait_for(slice) == std::future_status::ready;
      })) {
    if constexpr (!std::is_void_v<Result>) return Result{};
    else return;
  }
  return future.get();
}
