#include "framework/click_dialog_button.h"

#include "platform/core/api.h"

void ClickDialogButton(HWND window, int button_id) {
  SendDlgItemMessage(window, button_id, WM_LBUTTONDOWN, MK_LBUTTON, 0);
  SendDlgItemMessage(window, button_id, WM_LBUTTONUP, MK_LBUTTON, 0);
}
