#include "platform/core/input.h"

#include <atomic>
#include <cstdlib>

#include "platform/core/clock.h"
#include "platform/core/cursor.h"
#include "platform/core/focus.h"
#include "platform/core/hit_test.h"
#include "platform/core/input_delivery.h"
#include "platform/core/keys.h"
#include "platform/core/message.h"
#include "platform/core/message_queue.h"
#include "platform/core/messages.h"
#include "platform/core/pointer_state.h"
#include "platform/core/styles.h"
#include "platform/core/window.h"
#include "platform/core/window_state.h"
#include "platform/core/window_store.h"

namespace {

constexpr int kDoubleClickDistance = 4;

std::atomic<unsigned long> g_presses{0};

std::function<void(const MSG&)>& DeliveryHook() {
  static std::function<void(const MSG&)> hook;
  return hook;
}

UINT ButtonMessage(MouseButton button, bool down, bool double_click) {
  bool left = button == MouseButton::kLeft;
  if (!down) return left ? WM_LBUTTONUP : WM_RBUTTONUP;
  if (double_click) return left ? WM_LBUTTONDBLCLK : WM_RBUTTONDBLCLK;
  return left ? WM_LBUTTONDOWN : WM_RBUTTONDOWN;
}

UINT NonClientMessage(UINT client_message) {
  switch (client_message) {
    case WM_MOUSEMOVE: return WM_NCMOUSEMOVE;
    case WM_LBUTTONDOWN: return WM_NCLBUTTONDOWN;
    case WM_LBUTTONUP: return WM_NCLBUTTONUP;
    case WM_LBUTTONDBLCLK: return WM_NCLBUTTONDBLCLK;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: return WM_NCRBUTTONDOWN;
    default: return WM_NCRBUTTONUP;
  }
}

WPARAM MouseKeyFlags() {
  const auto& keys = ThePointer().async_keys;
  return (keys[VK_LBUTTON] ? MK_LBUTTON : 0) | (keys[VK_RBUTTON] ? MK_RBUTTON : 0) |
         (keys[VK_SHIFT] ? MK_SHIFT : 0) | (keys[VK_CONTROL] ? MK_CONTROL : 0);
}

LPARAM PackPoint(POINT point) {
  return MAKELPARAM(static_cast<WORD>(point.x), static_cast<WORD>(point.y));
}

bool IsDoubleClick(HWND target, const RawInput& raw) {
  auto& last = ThePointer().last_press;
  Window* window = FindWindowRecord(target);
  bool double_click = last && window && (window->window_class->info.style & CS_DBLCLKS) &&
                      last->window == target && last->button == raw.button &&
                      raw.time - last->time <= GetDoubleClickTime() &&
                      std::abs(raw.point.x - last->point.x) <= kDoubleClickDistance &&
                      std::abs(raw.point.y - last->point.y) <= kDoubleClickDistance;
  if (double_click) {
    last.reset();
  } else {
    last = PointerState::Press{target, raw.button, raw.point, raw.time};
  }
  return double_click;
}

// Activation by a click: the window under the pointer is asked (its parents first) whether to activate.
bool ClickActivates(HWND target, LRESULT hit, UINT message) {
  HWND top = GetAncestor(target, GA_ROOT);
  if (!top || top == GetActiveWindow()) return true;
  LRESULT answer = SendMessage(target, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(top),
                               MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
  if ((answer == MA_ACTIVATE || answer == MA_ACTIVATEANDEAT) && IsWindowEnabled(top)) {
    ActivateWindow(top, WA_CLICKACTIVE);
  }
  return answer != MA_ACTIVATEANDEAT && answer != MA_NOACTIVATEANDEAT;
}

bool TranslateMouse(const RawInput& raw, MSG* msg) {
  bool move = raw.kind == RawInput::Kind::kMove || raw.kind == RawInput::Kind::kSyntheticMove;
  POINT point = raw.kind == RawInput::Kind::kSyntheticMove ? ThePointer().position : raw.point;
  UINT message = move ? WM_MOUSEMOVE : ButtonMessage(raw.button, raw.down, false);
  HWND target = GetCapture();
  LRESULT hit = HTCLIENT;
  if (!target) {
    HitResult result = HitTestScreen(point);
    target = result.window;
    hit = result.code;
    if (!target) return false;
    SendMessage(target, WM_SETCURSOR, reinterpret_cast<WPARAM>(target),
                MAKELPARAM(static_cast<WORD>(hit), static_cast<WORD>(message)));
    if (hit == HTERROR || hit == HTNOWHERE || !IsWindow(target)) return false;
    if (!move && raw.down && !ClickActivates(target, hit, message)) return false;
    if (!IsWindow(target)) return false;
  }
  if (!move && raw.down) message = ButtonMessage(raw.button, true, IsDoubleClick(target, raw));
  *msg = MSG{target, message, MouseKeyFlags(), 0, raw.time, point};
  if (hit == HTCLIENT) {
    POINT client = point;
    ScreenToClient(target, &client);
    msg->lParam = PackPoint(client);
  } else {
    msg->message = NonClientMessage(message);
    msg->wParam = static_cast<WPARAM>(hit);
    msg->lParam = PackPoint(point);
  }
  return true;
}

bool TranslateKey(const RawInput& raw, MSG* msg) {
  HWND target = GetFocus();
  if (!target) target = GetActiveWindow();
  if (!target || !IsWindowEnabled(GetAncestor(target, GA_ROOT))) return false;
  bool system = raw.alt || raw.key == VK_F10 || raw.key == VK_MENU;
  UINT message = raw.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
  std::uintptr_t bits = 1 | (static_cast<std::uintptr_t>(raw.down ? raw.character : 0) << 16);
  if (raw.alt) bits |= 1u << 29;
  if (!raw.down) bits |= (1u << 30) | (1u << 31);
  *msg = MSG{target, message, raw.key, static_cast<LPARAM>(bits), raw.time, ThePointer().position};
  return true;
}

void QueueRaw(RawInput raw, std::optional<DWORD> time = std::nullopt) {
  raw.time = time.value_or(GetTickCount());
  QueueRawInput(raw);
}

}  // namespace

void InjectMouseMove(POINT screen_point) {
  ThePointer().position = screen_point;
  RawInput raw;
  raw.kind = RawInput::Kind::kMove;
  raw.point = screen_point;
  CancelSyntheticMove();
  QueueRaw(raw);
}

void InjectMouseButton(MouseButton button, bool down, std::optional<DWORD> time) {
  ThePointer().async_keys[button == MouseButton::kLeft ? VK_LBUTTON : VK_RBUTTON] = down;
  RawInput raw;
  raw.kind = RawInput::Kind::kButton;
  raw.point = ThePointer().position;
  raw.button = button;
  raw.down = down;
  QueueRaw(raw, time);
}

void InjectKey(UINT virtual_key, bool down, unsigned char character) {
  RawInput raw;
  raw.kind = RawInput::Kind::kKey;
  raw.key = virtual_key & 0xFF;
  raw.down = down;
  raw.character = character;
  raw.alt = ThePointer().async_keys[VK_MENU] && virtual_key != VK_MENU;
  if (virtual_key == VK_MENU) raw.alt = true;
  ThePointer().async_keys[virtual_key & 0xFF] = down;
  QueueRaw(raw);
}

void InjectCloseRequest(HWND window) {
  if (IsWindow(window) && IsWindowEnabled(window)) PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
}

void SetInputDeliveryHook(std::function<void(const MSG&)> hook) { DeliveryHook() = std::move(hook); }

bool TranslateRawInput(const RawInput& raw, MSG* msg) {
  const bool delivered = raw.kind == RawInput::Kind::kKey ? TranslateKey(raw, msg) : TranslateMouse(raw, msg);
  const bool press = raw.down && (raw.kind == RawInput::Kind::kKey || raw.kind == RawInput::Kind::kButton);
  if (delivered && press) CountUserPress();
  if (delivered && DeliveryHook()) DeliveryHook()(*msg);
  return delivered;
}

void NoteKeyStateForMessage(const MSG& msg) {
  auto& keys = ThePointer().message_keys;
  switch (msg.message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: keys[msg.wParam & 0xFF] = true; break;
    case WM_KEYUP:
    case WM_SYSKEYUP: keys[msg.wParam & 0xFF] = false; break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_NCLBUTTONDOWN: keys[VK_LBUTTON] = true; break;
    case WM_LBUTTONUP:
    case WM_NCLBUTTONUP: keys[VK_LBUTTON] = false; break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK: keys[VK_RBUTTON] = true; break;
    case WM_RBUTTONUP: keys[VK_RBUTTON] = false; break;
    default: break;
  }
}

void ResetInputState() { ResetPointerState(); }

unsigned long UserPressCount() { return g_presses.load(); }

void CountUserPress() { ++g_presses; }
