// The loop of a modal dialog or message box, and the keyboard pre-translation every dialog loop applies.
#pragma once

#include "platform/dialogs/dialog_create.h"

// Asked first for each window from a message's window up to its top-level window: 1 when an object of the
// class library took the message, 0 when the object let it pass, -1 when the window has no object.
using PreTranslateHook = int (*)(HWND window, MSG* msg);
void SetPreTranslateHook(PreTranslateHook hook);

// The pre-translation of a loop: each window from the message's up to its top-level window is offered the
// message (the hook); the first dialog on the way without an object applies IsDialogMessage. TRUE when the
// message was taken (and dispatched).
BOOL PreTranslateDialogMessage(MSG* msg);

// Disables the dialog's owner and the root of its owner chain (those enabled), shows the dialog once the
// queue is first empty, and pumps messages until EndDialog or the dialog's end. A WM_QUIT met is posted again.
// Returns the run's result; the caller destroys the dialog.
INT_PTR RunModalLoop(HWND dialog, ModalRun& run);

// Creates the dialog of `request` (its run set here), runs it and destroys it: EndDialog's result, -1 when it
// could not be created.
INT_PTR RunModalDialog(DialogCreateRequest& request);
