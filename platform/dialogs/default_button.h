// The default-button look of a dialog: the push button holding the focus is drawn as the default one;
// with the focus elsewhere the DM_SETDEFID button is. DM_GETDEFID does not follow the focus.
#pragma once

#include "platform/types.h"

// A push button of a dialog gained or lost the focus (`other` is the window on the other side).
void PushButtonFocusChanged(HWND button, bool gained, HWND other);
// DM_SETDEFID.
void SetDialogDefaultId(HWND dialog, int id);
