// Windows whose procedures record the messages they get, for tests of message order. One log at a time:
// constructing it starts from an empty window system and registers the class "LogWnd" (CS_DBLCLKS, arrow
// cursor, white background); destroying it resets the window system.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/api.h"
#include "platform/gdi/colors.h"

class MessageLog {
 public:
  using Handler = std::function<std::optional<LRESULT>(HWND, WPARAM, LPARAM)>;

  MessageLog() {
    ResetWindowSystem();
    instance_ = this;
    WNDCLASS window_class;
    window_class.style = CS_DBLCLKS;
    window_class.lpfnWndProc = &Proc;
    window_class.hCursor = LoadCursor(nullptr, IDC_ARROW);
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(COLOR_WINDOW + 1));
    window_class.lpszClassName = "LogWnd";
    RegisterClass(&window_class);
  }
  ~MessageLog() {
    ResetWindowSystem();
    instance_ = nullptr;
  }
  MessageLog(const MessageLog&) = delete;
  MessageLog& operator=(const MessageLog&) = delete;

  // The window's text is its name in the log.
  HWND Create(const char* name, DWORD style, RECT rect, HWND parent = nullptr, int id = 0,
              const char* class_name = "LogWnd") {
    return CreateWindowEx(0, class_name, name, style, rect.left, rect.top, rect.right - rect.left,
                          rect.bottom - rect.top, parent, reinterpret_cast<HMENU>(static_cast<std::uintptr_t>(id)),
                          nullptr, nullptr);
  }

  // From now on records only these messages (all of the names below when never called).
  void Watch(std::vector<UINT> messages) {
    watched_ = std::move(messages);
    lines_.clear();
  }
  // A handler for one message of one window (null window: every window); no answer falls through to the default.
  void On(HWND window, UINT message, Handler handler) { handlers_[{window, message}] = std::move(handler); }

  // "name WM_X" lines since the last call.
  std::vector<std::string> Take() { return std::exchange(lines_, {}); }
  void Clear() { lines_.clear(); }

  static std::string NameOf(UINT message) {
    for (const auto& [id, name] : Names()) {
      if (id == message) return name;
    }
    return "0x" + std::to_string(message);
  }

 private:
  static const std::vector<std::pair<UINT, std::string>>& Names() {
    static const std::vector<std::pair<UINT, std::string>> names = {
        {WM_NCCREATE, "WM_NCCREATE"},     {WM_CREATE, "WM_CREATE"},         {WM_DESTROY, "WM_DESTROY"},
        {WM_NCDESTROY, "WM_NCDESTROY"},   {WM_ACTIVATE, "WM_ACTIVATE"},     {WM_NCACTIVATE, "WM_NCACTIVATE"},
        {WM_SETFOCUS, "WM_SETFOCUS"},     {WM_KILLFOCUS, "WM_KILLFOCUS"},   {WM_SETCURSOR, "WM_SETCURSOR"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"},   {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
        {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_PAINT, "WM_PAINT"},   {WM_ERASEBKGND, "WM_ERASEBKGND"},
        {WM_KEYDOWN, "WM_KEYDOWN"},       {WM_KEYUP, "WM_KEYUP"},           {WM_CHAR, "WM_CHAR"},
        {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"}, {WM_SYSCHAR, "WM_SYSCHAR"},       {WM_COMMAND, "WM_COMMAND"},
        {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"}, {WM_SHOWWINDOW, "WM_SHOWWINDOW"}, {WM_CLOSE, "WM_CLOSE"}};
    return names;
  }

  bool Watched(UINT message) const {
    if (watched_.empty()) {
      for (const auto& entry : Names()) {
        if (entry.first == message) return true;
      }
      return false;
    }
    for (UINT id : watched_) {
      if (id == message) return true;
    }
    return false;
  }

  static LRESULT Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    MessageLog* log = instance_;
    if (log && log->Watched(message)) {
      std::string name = message == WM_NCCREATE || message == WM_CREATE
                             ? reinterpret_cast<CREATESTRUCT*>(lParam)->lpszName
                             : GetWindowTextString(window);
      log->lines_.push_back(name + " " + NameOf(message));
    }
    if (log) {
      for (HWND key : {window, static_cast<HWND>(nullptr)}) {
        auto it = log->handlers_.find({key, message});
        if (it == log->handlers_.end()) continue;
        Handler handler = it->second;
        if (auto answer = handler(window, wParam, lParam)) return *answer;
      }
    }
    return DefWindowProc(window, message, wParam, lParam);
  }

  inline static MessageLog* instance_ = nullptr;
  std::vector<UINT> watched_;
  std::map<std::pair<HWND, UINT>, Handler> handlers_;
  std::vector<std::string> lines_;
};

// Runs the loop until nothing is queued or due (no waiting).
inline void PumpPending() {
  MSG msg;
  while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) break;
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}
