// IsDialogMessage: the keyboard interface of dialogs.
#include "platform/controls/button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_navigation.h"

namespace {

void SendCommand(HWND dialog, int id, HWND control) {
  SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), reinterpret_cast<LPARAM>(control));
}

// Enter: the focused push button, else the default button when enabled (visible or not), else IDOK.
void PressDefault(HWND dialog, HWND focus, LRESULT focus_code) {
  if (focus_code & DLGC_DEFPUSHBUTTON) {
    SendCommand(dialog, GetDlgCtrlID(focus), focus);
    return;
  }
  auto answer = static_cast<std::uintptr_t>(SendMessage(dialog, DM_GETDEFID, 0, 0));
  if (HIWORD(answer) != DC_HASDEFID) {
    SendCommand(dialog, IDOK, GetDlgItem(dialog, IDOK));
    return;
  }
  int id = LOWORD(answer);
  HWND button = GetDlgItem(dialog, id);
  if (!button || IsWindowEnabled(button)) SendCommand(dialog, id, button);
}

void MoveFocus(HWND next) {
  if (next) FocusDialogControl(next);
}

// An arrow key moves the focus, and with it the choice of a group of auto radio buttons.
void MoveChoice(HWND next) {
  MoveFocus(next);
  if (next && (DialogCode(next) & DLGC_RADIOBUTTON) &&
      (GetWindowLong(next, GWL_STYLE) & BS_TYPEMASK) == BS_AUTORADIOBUTTON &&
      SendMessage(next, BM_GETCHECK, 0, 0) != BST_CHECKED)
    SendMessage(next, BM_CLICK, 0, 0);
}

// The next control of the group that can hold the focus: labels and group boxes are passed over.
HWND NextInGroup(HWND dialog, HWND from, bool previous) {
  HWND start = GetNextDlgGroupItem(dialog, from, previous);
  for (HWND next = start; next; ) {
    if (!(DialogCode(next) & DLGC_STATIC)) return next;
    next = GetNextDlgGroupItem(dialog, next, previous);
    if (next == start) break;
  }
  return nullptr;
}

bool HandleKeyDown(HWND dialog, const MSG& msg) {
  LRESULT code = DialogCode(msg.hwnd, &msg);
  if (code & DLGC_WANTALLKEYS) return false;
  switch (msg.wParam) {
    case VK_TAB:
      if (code & DLGC_WANTTAB) return false;
      MoveFocus(NextTabLanding(dialog, GetFocus(), GetKeyState(VK_SHIFT) < 0));
      return true;
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
      if (code & DLGC_WANTARROWS) return false;
      MoveChoice(NextInGroup(dialog, GetFocus(), msg.wParam == VK_LEFT || msg.wParam == VK_UP));
      return true;
    case VK_RETURN: PressDefault(dialog, msg.hwnd, code); return true;
    case VK_ESCAPE: SendCommand(dialog, IDCANCEL, GetDlgItem(dialog, IDCANCEL)); return true;
    default: return false;
  }
}

// A mnemonic picks a control: buttons are clicked, labels pass the focus on to the next tab stop.
bool HandleMnemonic(HWND dialog, const MSG& msg) {
  HWND control = FindMnemonicControl(dialog, GetFocus(), static_cast<unsigned char>(msg.wParam));
  if (!control) return false;
  LRESULT code = DialogCode(control);
  if (code & DLGC_BUTTON) {
    SendMessage(control, BM_CLICK, 0, 0);
  } else if (code & DLGC_STATIC) {
    MoveFocus(NextTabLanding(dialog, control, false));
  } else {
    MoveFocus(control);
  }
  return true;
}

bool HandleKey(HWND dialog, const MSG& msg) {
  switch (msg.message) {
    case WM_KEYDOWN: return HandleKeyDown(dialog, msg);
    case WM_SYSCHAR: return HandleMnemonic(dialog, msg);
    case WM_CHAR:
      if (DialogCode(msg.hwnd, &msg) & (DLGC_WANTCHARS | DLGC_WANTALLKEYS)) return false;
      return HandleMnemonic(dialog, msg);
    default: return false;
  }
}

}  // namespace

BOOL IsDialogMessage(HWND dialog, MSG* msg) {
  if (!msg || !IsWindow(dialog) || !msg->hwnd) return FALSE;
  if (msg->hwnd != dialog && !IsChild(dialog, msg->hwnd)) return FALSE;
  if (HandleKey(dialog, *msg)) return TRUE;
  TranslateMessage(msg);
  DispatchMessage(msg);
  return TRUE;
}
