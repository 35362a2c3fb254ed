// Pressing one of a window's own buttons from code, as a mouse click on it would: the button's click handler
// has run to its end when the call returns. Hidden and disabled buttons are pressed too.
#pragma once

#include "platform/types.h"

void ClickDialogButton(HWND window, int button_id);
