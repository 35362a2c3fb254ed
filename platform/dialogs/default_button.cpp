/*
 * Tracks which push button of a dialog is drawn as the default one: the dialog state's look_holder
 * names it, and default_id names the fallback control. Focus changes on push buttons and
 * DM_SETDEFID both go through MoveLook, which restyles the old holder with BS_PUSHBUTTON and the
 * new one with BS_DEFPUSHBUTTON through BM_SETSTYLE.
 */
#include "platform/dialogs/default_button.h"

#include "platform/controls/button.h"
#include "platform/dialogs/dialog_navigation.h"
#include "platform/dialogs/dialog_state.h"

namespace {

// Null, or any window whose dialog code carries neither push-button flag, is not a push button.
bool IsPushButton(HWND window) {
  return window && (DialogCode(window) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON));
}

// The button that should look like the default one with `focus` focused.
HWND LookHolderFor(HWND dialog, const DialogState& state, HWND focus) {
  // A focused push button wins only as a direct child of the dialog; otherwise the default_id
  // control does, if it is a push button, else no button.
  if (IsPushButton(focus) && GetAncestor(focus, GA_PARENT) == dialog) return focus;
  HWND fallback = state.default_id ? GetDlgItem(dialog, state.default_id) : nullptr;
  return IsPushButton(fallback) ? fallback : nullptr;
}

void MoveLook(DialogState& state, HWND holder) {
  HWND old = state.look_holder;
  // No restyling when the holder does not change, so no BM_SETSTYLE is sent.
  if (old == holder) return;
  state.look_holder = holder;
  // The old holder is restyled only while it is still a push button.
  if (IsPushButton(old)) SendMessage(old, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
  if (holder) SendMessage(holder, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

}  // namespace

void PushButtonFocusChanged(HWND button, bool gained, HWND other) {
  HWND dialog = GetAncestor(button, GA_PARENT);
  DialogState* state = FindDialogState(dialog);
  if (!state) return;
  if (gained) {
    MoveLook(*state, button);
  } else if (!(IsPushButton(other) && GetAncestor(other, GA_PARENT) == dialog)) {
    MoveLook(*state, LookHolderFor(dialog, *state, nullptr));
  }
}

void SetDialogDefaultId(HWND dialog, int id) {
  DialogState* state = FindDialogState(dialog);
  if (!state) return;
  state->default_id = id;
  // Passing the current focus keeps the look on a focused push button; the new id shows only while
  // no push button has the focus.
  MoveLook(*state, LookHolderFor(dialog, *state, GetFocus()));
}
