/*
 * Runs a modal dialog: it disables the owner windows, shows the dialog once the queue first
 * drains, and pumps messages until the run ends or the window is gone. Each message is first
 * offered to the class-library hook and the dialog keyboard handling. ModalRun is the shared
 * state: its ended and result fields stop the loop and give its value, and its disabled list
 * records exactly which windows this loop disabled, so only those are enabled again.
 */
#include "platform/dialogs/modal_loop.h"

namespace {

PreTranslateHook g_hook = nullptr;

void DisableOwners(HWND dialog, ModalRun& run) {
  HWND owner = GetWindow(dialog, GW_OWNER);
  HWND root = GetAncestor(dialog, GA_ROOTOWNER);
  for (HWND window : {owner, root}) {
    // Owner and root can be the same window. Once it is disabled, the second pass finds it not
    // enabled, so it is recorded only once. Windows that were already disabled are skipped, so
    // they stay disabled afterwards.
    if (!window || window == dialog || !IsWindowEnabled(window)) continue;
    EnableWindow(window, FALSE);
    run.disabled.push_back(window);
  }
}

void EnableOwners(ModalRun& run) {
  for (auto it = run.disabled.rbegin(); it != run.disabled.rend(); ++it) EnableWindow(*it, TRUE);
  run.disabled.clear();
}

}  // namespace

void SetPreTranslateHook(PreTranslateHook hook) { g_hook = hook; }

BOOL PreTranslateDialogMessage(MSG* msg) {
  for (HWND window = msg->hwnd; window; window = GetAncestor(window, GA_PARENT)) {
    int answer = g_hook ? g_hook(window, msg) : -1;
    if (answer == 1) return TRUE;
    // A hook answer of 0 at a dialog means its object let the message pass, so IsDialogMessage is
    // not applied. Either way, the walk stops at the first dialog.
    if (IsDialogWindow(window)) return answer == -1 ? IsDialogMessage(window, msg) : FALSE;
  }
  return FALSE;
}

INT_PTR RunModalLoop(HWND dialog, ModalRun& run) {
  DisableOwners(dialog, run);
  bool shown = false;
  while (!run.ended && IsWindow(dialog)) {
    MSG msg;
    if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // Messages already queued are handled before the dialog is first shown.
      if (!shown) {
        shown = true;
        ShowWindow(dialog, SW_SHOWNORMAL);
        continue;
      }
      if (!GetMessage(&msg, nullptr, 0, 0)) {
        // The quit message is posted again so the enclosing loop also sees it and ends.
        PostQuitMessage(static_cast<int>(msg.wParam));
        break;
      }
    } else if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      break;
    }
    if (!PreTranslateDialogMessage(&msg)) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  }
  EnableOwners(run);
  return run.result;
}

INT_PTR RunModalDialog(DialogCreateRequest& request) {
  ModalRun run;
  request.run = &run;
  HWND dialog = CreateDialogFromTemplate(request);
  if (!dialog) return -1;
  // When the run already ended while the dialog was being created, no loop runs and no owner is
  // disabled.
  INT_PTR result = run.ended ? run.result : RunModalLoop(dialog, run);
  // The run lives in this stack frame, so the dialog state must not keep pointing at it after
  // return.
  if (DialogState* state = FindDialogState(dialog)) state->run = nullptr;
  DestroyWindow(dialog);
  return result;
}
