#include "platform/core/message_queue.h"

#include <deque>
#include <map>
#include <mutex>

#include "platform/core/backend.h"
#include "platform/core/clock.h"
#include "platform/core/cursor.h"
#include "platform/core/messages.h"
#include "platform/core/paint.h"
#include "platform/core/ui_tasks.h"
#include "platform/core/window.h"
#include "platform/core/window_store.h"

namespace {

struct Entry {
  bool raw = false;
  MSG msg;
  RawInput input;
};

struct Queue {
  std::deque<Entry> entries;
  bool quit = false;
  int quit_code = 0;
  bool synthetic_move = false;
  std::function<void()> idle;
  MSG current;
};

Queue& TheQueue() {
  static Queue queue;
  return queue;
}

bool Matches(const MSG& msg, HWND window, UINT first, UINT last) {
  if (window && msg.hwnd != window && !IsChild(window, msg.hwnd)) return false;
  return (first == 0 && last == 0) || (msg.message >= first && msg.message <= last);
}

MSG Stamp(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  MSG msg{window, message, wParam, lParam, GetTickCount(), {}};
  GetCursorPos(&msg.pt);
  return msg;
}

// Turns raw input into a message at the front of the queue; nested loops may run meanwhile.
void ConvertRaw(const RawInput& raw) {
  MSG converted;
  if (TranslateRawInput(raw, &converted)) TheQueue().entries.push_front(Entry{false, converted, {}});
}

bool PeekQueued(MSG* msg, HWND window, UINT first, UINT last, bool remove) {
  Queue& queue = TheQueue();
  RunUiTasks();
  for (std::size_t i = 0; i < queue.entries.size(); ++i) {
    Entry& entry = queue.entries[i];
    if (entry.raw) {
      RawInput raw = entry.input;
      queue.entries.erase(queue.entries.begin() + static_cast<std::ptrdiff_t>(i));
      ConvertRaw(raw);
      i = static_cast<std::size_t>(-1);
      continue;
    }
    if (Matches(entry.msg, window, first, last)) {
      *msg = entry.msg;
      if (remove) queue.entries.erase(queue.entries.begin() + static_cast<std::ptrdiff_t>(i));
      return true;
    }
  }
  if (queue.quit) {
    *msg = Stamp(nullptr, WM_QUIT, static_cast<WPARAM>(queue.quit_code), 0);
    if (remove) queue.quit = false;
    return true;
  }
  if (queue.synthetic_move) {
    queue.synthetic_move = false;
    RawInput raw;
    raw.kind = RawInput::Kind::kSyntheticMove;
    raw.time = GetTickCount();
    ConvertRaw(raw);
    if (!queue.entries.empty()) return PeekQueued(msg, window, first, last, remove);
  }
  bool wants_paint = (first == 0 && last == 0) || (WM_PAINT >= first && WM_PAINT <= last);
  if (HWND paint = wants_paint ? NextWindowToPaint(window) : nullptr) {
    *msg = Stamp(paint, WM_PAINT, 0, 0);
    return true;
  }
  return false;
}

bool AnythingPending() {
  const Queue& queue = TheQueue();
  return !queue.entries.empty() || queue.quit || queue.synthetic_move || HasUiTasks() ||
         NextWindowToPaint(nullptr);
}

void WaitIdle() {
  PresentDirtySurfaces();
  if (AnythingPending()) return;
  if (TheQueue().idle) TheQueue().idle();
  if (AnythingPending()) return;
  CurrentBackend().WaitForEvents();
}

}  // namespace

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  Window* record = FindWindowRecord(window);
  if (!record || !record->proc) return 0;
  return record->proc(window, message, wParam, lParam);
}

LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam) {
  return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  return proc ? proc(window, message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (window && !IsWindow(window)) return FALSE;
  TheQueue().entries.push_back(Entry{false, Stamp(window, message, wParam, lParam), {}});
  return TRUE;
}

void PostQuitMessage(int exit_code) {
  TheQueue().quit = true;
  TheQueue().quit_code = exit_code;
}

BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last) {
  for (;;) {
    if (PeekQueued(msg, window, first, last, true)) {
      NoteKeyStateForMessage(*msg);
      return msg->message == WM_QUIT ? FALSE : TRUE;
    }
    WaitIdle();
  }
}

BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove) {
  if (!PeekQueued(msg, window, first, last, remove & PM_REMOVE)) return FALSE;
  if (remove & PM_REMOVE) NoteKeyStateForMessage(*msg);
  return TRUE;
}

BOOL WaitMessage() {
  while (!AnythingPending()) WaitIdle();
  return TRUE;
}

BOOL TranslateMessage(const MSG* msg) {
  if (!msg || (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)) return FALSE;
  unsigned char character = static_cast<unsigned char>((static_cast<std::uintptr_t>(msg->lParam) >> 16) & 0xFF);
  if (!character) return FALSE;
  UINT message = msg->message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
  TheQueue().entries.push_front(Entry{false, Stamp(msg->hwnd, message, character, msg->lParam), {}});
  return TRUE;
}

LRESULT DispatchMessage(const MSG* msg) {
  if (!msg || !msg->hwnd) return 0;
  Queue& queue = TheQueue();
  MSG outer = queue.current;
  queue.current = *msg;
  LRESULT result = 0;
  if (msg->message == WM_PAINT) {
    DispatchPaint(msg->hwnd);
  } else {
    result = SendMessage(msg->hwnd, msg->message, msg->wParam, msg->lParam);
  }
  queue.current = outer;
  return result;
}

DWORD GetMessageTime() { return TheQueue().current.time; }

DWORD GetMessagePos() {
  const POINT& pt = TheQueue().current.pt;
  return MAKELONG(static_cast<WORD>(pt.x), static_cast<WORD>(pt.y));
}

const MSG& CurrentMessage() { return TheQueue().current; }

void QueueRawInput(const RawInput& raw) { TheQueue().entries.push_back(Entry{true, {}, raw}); }

void QueueSyntheticMove() { TheQueue().synthetic_move = true; }
void CancelSyntheticMove() { TheQueue().synthetic_move = false; }

void SetIdleHook(std::function<void()> hook) { TheQueue().idle = std::move(hook); }

void ResetMessageQueue() {
  Queue& queue = TheQueue();
  queue.entries.clear();
  queue.quit = false;
  queue.synthetic_move = false;
  queue.current = MSG{};
}

UINT RegisterWindowMessage(const char* name) {
  if (!name || !*name) return 0;
  static std::mutex mutex;
  static std::map<std::string, UINT> ids;
  std::lock_guard lock(mutex);
  auto [it, added] = ids.emplace(LowerAscii(name), WM_REGISTERED_FIRST + static_cast<UINT>(ids.size()));
  return it->second;
}
