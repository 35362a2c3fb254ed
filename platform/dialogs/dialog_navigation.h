// Which control the keyboard moves to in a dialog: tab order, groups, mnemonics.
#pragma once

#include <vector>

#include "platform/dialogs/dialog.h"

// The child of `dialog` that is or contains `window` (the combo box of its edit part, say); null when
// `window` is not inside the dialog.
HWND DialogChildOf(HWND dialog, HWND window);
// The siblings of `control`'s group in z-order, hidden and disabled ones included: from the nearest WS_GROUP
// control at or before it up to the next WS_GROUP control; without any WS_GROUP, all siblings.
std::vector<HWND> GroupMembers(HWND control);
// Where Tab (Shift+Tab with `previous`) moves the focus from `from`: the next usable tab stop, except that a
// radio button's group is entered at its checked radio (at the tab stop when none is checked); a stop that
// would land on `from` itself is passed over. Null when there is none; `from` null starts at the beginning.
HWND NextTabLanding(HWND dialog, HWND from, bool previous);
// The control a mnemonic character selects: the first visible enabled control after `from` (wrapping) whose
// text marks that character with "&", compared without regard to case; null when none.
HWND FindMnemonicControl(HWND dialog, HWND from, unsigned char character);
// Gives `control` the focus as the keyboard does; an edit gets all its text selected.
void FocusDialogControl(HWND control);
// WM_GETDLGCODE of a window (0 for none).
LRESULT DialogCode(HWND window, const MSG* msg = nullptr);
