/*
 * Keeps one heap-allocated DialogState per dialog window in a map local to States, created by
 * AddDialogState, looked up by handle, and freed by RemoveDialogState, which also marks a modal
 * run ended and deletes the GDI objects the state owns.
 */
#include "platform/dialogs/dialog_state.h"

#include <memory>
#include <unordered_map>

#include "platform/gdi/gdi.h"

namespace {

std::unordered_map<HWND, std::unique_ptr<DialogState>>& States() {
  static std::unordered_map<HWND, std::unique_ptr<DialogState>> states;
  return states;
}

}  // namespace

DialogState* FindDialogState(HWND dialog) {
  auto it = States().find(dialog);
  return it == States().end() ? nullptr : it->second.get();
}

DialogState& AddDialogState(HWND dialog) {
  auto& slot = States()[dialog];
  // Adding a handle already present replaces its state without the clean-up RemoveDialogState
  // does.
  slot = std::make_unique<DialogState>();
  return *slot;
}

void RemoveDialogState(HWND dialog) {
  auto it = States().find(dialog);
  if (it == States().end()) return;
  std::unique_ptr<DialogState> state = std::move(it->second);
  States().erase(it);
  if (state->run) state->run->ended = true;
  if (state->owned_font) DeleteObject(state->owned_font);
  if (state->background) DeleteObject(state->background);
}

bool IsDialogWindow(HWND window) { return FindDialogState(window) != nullptr; }
