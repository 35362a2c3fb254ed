#include "platform/core/focus.h"

#include <algorithm>
#include <vector>

#include "platform/core/backend.h"
#include "platform/core/message.h"
#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/core/window.h"
#include "platform/core/window_state.h"
#include "platform/core/window_store.h"

namespace {

struct FocusState {
  HWND active = nullptr;
  HWND focus = nullptr;
  std::vector<HWND> recently_active;  // most recent last
};

FocusState& State() {
  static FocusState state;
  return state;
}

bool CanTakeActivation(HWND handle, HWND leaving) {
  Window* window = FindWindowRecord(handle);
  return window && handle != leaving && !window->destroying && IsTopLevel(*window) &&
         (window->style & WS_VISIBLE) && !(window->style & (WS_DISABLED | WS_MINIMIZE));
}

void DropFocus(HWND new_focus) {
  HWND old = State().focus;
  if (!old) return;
  State().focus = nullptr;
  SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(new_focus), 0);
}

WPARAM ActivateCode(UINT how, HWND handle) { return MAKEWPARAM(static_cast<WORD>(how), IsIconic(handle) ? 1 : 0); }

}  // namespace

void ActivateWindow(HWND handle, UINT how) {
  Window* window = TopLevelOf(FindWindowRecord(handle));
  if (!window) return;
  HWND top = window->handle;
  FocusState& state = State();
  if (state.active == top) return;
  HWND old = state.active;
  if (old) {
    SendMessage(old, WM_NCACTIVATE, FALSE, 0);
    SendMessage(old, WM_ACTIVATE, ActivateCode(WA_INACTIVE, old), reinterpret_cast<LPARAM>(top));
  }
  if (!IsWindow(top)) return;
  state.active = top;
  std::erase(state.recently_active, top);
  state.recently_active.push_back(top);
  RaiseTopLevel(top);
  CurrentBackend().TopLevelActivated(top);
  SendMessage(top, WM_NCACTIVATE, TRUE, 0);
  SendMessage(top, WM_ACTIVATE, ActivateCode(how, top), reinterpret_cast<LPARAM>(old));
  if (state.active == top && state.focus && !IsSelfOrDescendant(top, state.focus)) DropFocus(nullptr);
}

void ActivateOtherThan(HWND leaving) {
  FocusState& state = State();
  Window* window = FindWindowRecord(leaving);
  HWND next = nullptr;
  if (window && CanTakeActivation(window->owner, leaving)) next = window->owner;
  for (auto it = state.recently_active.rbegin(); !next && it != state.recently_active.rend(); ++it) {
    if (CanTakeActivation(*it, leaving) && !IsSelfOrDescendant(leaving, *it)) next = *it;
  }
  if (next) {
    ActivateWindow(next, WA_ACTIVE);
    return;
  }
  HWND old = state.active;
  if (!old) return;
  SendMessage(old, WM_NCACTIVATE, FALSE, 0);
  SendMessage(old, WM_ACTIVATE, ActivateCode(WA_INACTIVE, old), 0);
  if (state.active == old) state.active = nullptr;
  DropFocus(nullptr);
}

void ForgetWindowForFocus(HWND handle) {
  FocusState& state = State();
  std::erase(state.recently_active, handle);
  if (state.active == handle) state.active = nullptr;
  if (state.focus == handle) state.focus = nullptr;
}

HWND SetFocus(HWND handle) {
  FocusState& state = State();
  if (!handle) {
    HWND old = state.focus;
    DropFocus(nullptr);
    return old;
  }
  Window* window = FindWindowRecord(handle);
  if (!window) return nullptr;
  for (Window* w = window; w; w = IsTopLevel(*w) ? nullptr : FindWindowRecord(w->parent)) {
    if (w->style & (WS_DISABLED | WS_MINIMIZE)) return nullptr;
  }
  HWND top = TopLevelOf(window)->handle;
  if (state.active != top) {
    ActivateWindow(top, WA_ACTIVE);
    if (!IsWindow(handle)) return nullptr;
  }
  HWND old = state.focus;
  if (old == handle) return old;
  state.focus = handle;
  if (old) SendMessage(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(handle), 0);
  if (state.focus == handle && IsWindow(handle)) {
    SendMessage(handle, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
  }
  return old;
}

HWND GetFocus() { return State().focus; }

HWND SetActiveWindow(HWND handle) {
  HWND old = State().active;
  Window* window = FindWindowRecord(handle);
  if (window && IsTopLevel(*window)) ActivateWindow(handle, WA_ACTIVE);
  return old;
}

HWND GetActiveWindow() { return State().active; }
HWND GetForegroundWindow() { return State().active; }

BOOL SetForegroundWindow(HWND handle) {
  SetActiveWindow(handle);
  return GetActiveWindow() == handle ? TRUE : FALSE;
}
