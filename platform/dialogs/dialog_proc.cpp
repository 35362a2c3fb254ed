// The dialog window procedure: the dialog procedure first, then the default processing of dialogs.
#include "platform/dialogs/default_button.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/dialog_create.h"
#include "platform/dialogs/dialog_navigation.h"
#include "platform/dialogs/dialog_state.h"
#include "platform/gdi/gdi.h"

namespace {

// Messages whose dialog-procedure answer is the result itself.
bool AnswersDirectly(UINT message) {
  // These messages return their value as the procedure's answer itself rather than through
  // DWLP_MSGRESULT.
  return message == WM_INITDIALOG || message == WM_GETDLGCODE ||
         (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC);
}

HWND LiveChild(HWND dialog, HWND window) {
  // Stale handles and windows outside the dialog count as none.
  return window && IsWindow(window) && IsChild(dialog, window) ? window : nullptr;
}

void SaveFocus(HWND dialog, DialogState& state) {
  // Only a live child replaces the saved focus, so deactivating while the focus is elsewhere keeps
  // the earlier one.
  if (HWND focus = LiveChild(dialog, GetFocus())) state.saved_focus = focus;
}

// The saved control, else the first tab stop; the dialog itself keeps the focus when it has no control.
void RestoreFocus(HWND dialog, DialogState& state) {
  HWND target = LiveChild(dialog, state.saved_focus);
  // A saved control that has since been disabled is dropped in favour of the first tab landing.
  if (target && !IsWindowEnabled(target)) target = nullptr;
  if (!target) target = NextTabLanding(dialog, nullptr, false);
  if (target) {
    FocusDialogControl(target);
  } else if (GetFocus() != dialog) {
    SetFocus(dialog);
  }
}

LRESULT EraseBackground(HWND dialog, HDC dc) {
  auto brush = reinterpret_cast<HBRUSH>(
      SendMessage(dialog, WM_CTLCOLORDLG, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(dialog)));
  // When no brush results, erasing falls back to DefWindowProc.
  brush = ResolveBrush(brush);
  if (!brush) return DefWindowProc(dialog, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
  RECT client;
  GetClientRect(dialog, &client);
  FillRect(dc, &client, brush);
  return 1;
}

LRESULT DialogColors(HWND dialog, const DialogState& state, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only WM_CTLCOLORDLG for a dialog with a template background is answered here: the brush's own
  // colour becomes the DC's background colour and the window-text colour its text colour; every
  // other colour message goes to DefWindowProc.
  if (message == WM_CTLCOLORDLG && state.background) {
    auto dc = reinterpret_cast<HDC>(wParam);
    LOGBRUSH brush;
    GetObject(state.background, sizeof(brush), &brush);
    SetBkColor(dc, brush.lbColor);
    SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
    return reinterpret_cast<LRESULT>(state.background);
  }
  return DefWindowProc(dialog, message, wParam, lParam);
}

LRESULT DefaultProcessing(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  DialogState* state = FindDialogState(dialog);
  if (!state) return DefWindowProc(dialog, message, wParam, lParam);
  switch (message) {
    case WM_INITDIALOG: return TRUE;
    case WM_SETFONT: state->font = reinterpret_cast<HFONT>(wParam); return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(state->font);
    case WM_ERASEBKGND: return EraseBackground(dialog, reinterpret_cast<HDC>(wParam));
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: return DialogColors(dialog, *state, message, wParam, lParam);
    // Deactivation saves the focused child and activation restores it, except while WM_INITDIALOG
    // runs, so focus set there is not overridden.
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        SaveFocus(dialog, *state);
      } else if (!state->in_init) {
        RestoreFocus(dialog, *state);
      }
      return 0;
    case WM_SETFOCUS:
      if (!state->in_init) RestoreFocus(dialog, *state);
      return 0;
    case WM_CLOSE: {
      HWND cancel = GetDlgItem(dialog, IDCANCEL);
      // Closing acts as Cancel unless a Cancel button exists and is disabled; the command is
      // queued, so it runs after WM_CLOSE returns.
      if (!cancel || IsWindowEnabled(cancel)) {
        PostMessage(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
      }
      return 0;
    }
    case DM_GETDEFID:
      // DC_HASDEFID goes in the high word and the id in the low word; 0 means no default button.
      return state->default_id ? static_cast<LRESULT>(MAKELONG(static_cast<WORD>(state->default_id), DC_HASDEFID)) : 0;
    case DM_SETDEFID: SetDialogDefaultId(dialog, static_cast<int>(wParam)); return TRUE;
    case WM_NEXTDLGCTL: {
      // A nonzero low word of lParam means wParam is the control itself; otherwise a nonzero
      // wParam means the previous tab landing.
      HWND target = LOWORD(static_cast<std::uintptr_t>(lParam))
                        ? reinterpret_cast<HWND>(wParam)
                        : NextTabLanding(dialog, GetFocus(), wParam != 0);
      if (target) FocusDialogControl(target);
      return 0;
    }
    default: return DefWindowProc(dialog, message, wParam, lParam);
  }
}

}  // namespace

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Done at WM_NCCREATE before the dialog procedure is called, so what the creation request made
  // is taken over before any handling of this message.
  if (message == WM_NCCREATE) AdoptDialogCreation(dialog, *reinterpret_cast<const CREATESTRUCT*>(lParam));
  LRESULT result = 0;
  bool handled = false;
  if (auto proc = reinterpret_cast<DLGPROC>(GetWindowLongPtr(dialog, DWLP_DLGPROC))) {
    // Cleared each time so a result left from an earlier message is not returned.
    SetWindowLongPtr(dialog, DWLP_MSGRESULT, 0);
    LRESULT answer = proc(dialog, message, wParam, lParam);
    if (AnswersDirectly(message)) {
      // For direct-answer messages a zero answer means unhandled, except WM_INITDIALOG whose
      // answer is always final; for others a nonzero answer means handled and the result comes
      // from DWLP_MSGRESULT.
      handled = answer != 0 || message == WM_INITDIALOG;
      result = answer;
    } else if (answer) {
      handled = true;
      result = GetWindowLongPtr(dialog, DWLP_MSGRESULT);
    }
  }
  if (!handled) result = DefaultProcessing(dialog, message, wParam, lParam);
  // The state is removed only after all processing, so WM_NCDESTROY handling still finds it.
  if (message == WM_NCDESTROY) RemoveDialogState(dialog);
  return result;
}

void RegisterDialogClass() {
  if (GetClassInfo(nullptr, kDialogClassName, nullptr)) return;
  WNDCLASS info;
  info.style = CS_DBLCLKS | CS_SAVEBITS;
  info.lpfnWndProc = &DefDlgProc;
  // Room for three pointer-sized slots, which the DWLP_ offsets index.
  info.cbWndExtra = 3 * static_cast<int>(sizeof(LONG_PTR));
  info.hCursor = LoadCursor(nullptr, IDC_ARROW);
  info.lpszClassName = kDialogClassName;
  RegisterClass(&info);
}

BOOL EndDialog(HWND dialog, INT_PTR result) {
  DialogState* state = FindDialogState(dialog);
  if (!state) return FALSE;
  // A modal run also gets its result, and the windows it disabled are enabled again in reverse
  // order of disabling.
  state->ended = true;
  if (ModalRun* run = state->run) {
    run->ended = true;
    run->result = result;
    for (auto it = run->disabled.rbegin(); it != run->disabled.rend(); ++it) EnableWindow(*it, TRUE);
    run->disabled.clear();
  }
  ShowWindow(dialog, SW_HIDE);
  // The posted null message wakes a loop that is waiting for messages, so it can see that the run
  // ended.
  PostMessage(dialog, WM_NULL, 0, 0);
  return TRUE;
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
  DialogState* state = FindDialogState(dialog);
  if (!state || !rect) return FALSE;
  // Each edge is converted on its own; with base 7 x 13, rect 0,0,100,50 becomes 0,0,175,81
  // (100*7/4 = 175, 50*13/8 = 81.25).
  const DialogBaseUnits& units = state->base_units;
  *rect = {DialogUnitsToPixelsX(rect->left, units), DialogUnitsToPixelsY(rect->top, units),
           DialogUnitsToPixelsX(rect->right, units), DialogUnitsToPixelsY(rect->bottom, units)};
  return TRUE;
}
