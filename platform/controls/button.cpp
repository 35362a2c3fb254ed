/*
 * Implements the "Button" window procedure: ButtonProc hands each message to small helpers that
 * read and write the button's state word, which holds the check bits, BST_PUSHED, BST_FOCUS and
 * the tracking and space-down flags. A mouse press takes the capture and sets the tracking flag. A
 * space press sets the space-down flag. Each release acts only when its own flag is set. Click
 * applies the auto check and radio behaviour, then sends BN_CLICKED to the parent through
 * WM_COMMAND. State changes repaint through RedrawButtonState, and the dialog helpers at the end
 * drive buttons with BM_SETCHECK and BM_GETCHECK.
 */
#include "platform/controls/button.h"

#include "platform/controls/button_paint.h"
#include "platform/controls/button_state.h"
#include "platform/controls/sibling_labels.h"
#include "platform/dialogs/default_button.h"
#include "platform/dialogs/dialog_navigation.h"
#include "platform/dialogs/owner_draw.h"

namespace {

// Bits in `clear` are removed before `set` is added, so a bit named in both ends up set.
void ChangeState(HWND button, UINT clear, UINT set) {
  SetButtonState(button, (ButtonState(button) & ~clear) | set);
}

// The WM_GETDLGCODE answer per kind; unlisted kinds such as check boxes and owner-drawn buttons
// get plain DLGC_BUTTON.
LRESULT DialogCodeOf(DWORD kind) {
  switch (kind) {
    case BS_PUSHBUTTON: return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
    case BS_DEFPUSHBUTTON: return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON: return DLGC_BUTTON | DLGC_RADIOBUTTON;
    case BS_GROUPBOX: return DLGC_STATIC;
    default: return DLGC_BUTTON;
  }
}

// Returns false without redrawing for kinds other than check and radio, and when the check already
// matches; bits of `check` outside kButtonCheckMask are dropped.
bool SetCheck(HWND button, UINT check) {
  DWORD kind = ButtonKind(button);
  if (!IsCheckKind(kind) && !IsRadioKind(kind)) return false;
  UINT state = ButtonState(button);
  UINT wanted = check & kButtonCheckMask;
  if ((state & kButtonCheckMask) == wanted) return false;
  SetButtonState(button, (state & ~kButtonCheckMask) | wanted);
  RedrawButtonState(button, ODA_DRAWENTIRE);
  return true;
}

// Only a real change of BST_PUSHED redraws, so repeated mouse moves inside a pushed button cost
// nothing.
void SetPushed(HWND button, bool pushed) {
  UINT state = ButtonState(button);
  if (bool(state & BST_PUSHED) == pushed) return;
  SetButtonState(button, pushed ? state | BST_PUSHED : state & ~BST_PUSHED);
  RedrawButtonState(button, ODA_SELECT);
}

// The low word of wParam is the control id and the high word is the code; it is sent, so the
// parent's handler runs before this returns.
void Notify(HWND button, UINT code) {
  SendMessage(GetParent(button), WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID(button)), code),
              reinterpret_cast<LPARAM>(button));
}

// The auto kinds change their check, then the parent hears BN_CLICKED (synchronously).
void Click(HWND button) {
  DWORD kind = ButtonKind(button);
  UINT check = ButtonState(button) & kButtonCheckMask;
  // Any nonzero check, checked or indeterminate, toggles to unchecked.
  if (kind == BS_AUTOCHECKBOX) SetCheck(button, check ? BST_UNCHECKED : BST_CHECKED);
  // Cycles unchecked to checked, checked to indeterminate, and anything else back to unchecked.
  if (kind == BS_AUTO3STATE) SetCheck(button, check == BST_UNCHECKED ? BST_CHECKED : check == BST_CHECKED ? BST_INDETERMINATE : BST_UNCHECKED);
  if (kind == BS_AUTORADIOBUTTON) {
    // Other radio-kind "Button" windows in the group are unchecked before this one is checked, so
    // the group ends with one check.
    for (HWND member : GroupMembers(button)) {
      if (member != button && IsRadioKind(ButtonKind(member)) && GetClassNameOf(member) == "Button") {
        SetCheck(member, BST_UNCHECKED);
      }
    }
    SetCheck(button, BST_CHECKED);
  }
  // Every kind notifies, push buttons included, and only after any check change.
  Notify(button, BN_CLICKED);
}

// Coordinates are client-relative and signed, so a release to the left of the button tests
// outside.
bool PointInside(HWND button, LPARAM lParam) {
  RECT client;
  GetClientRect(button, &client);
  return PtInRect(&client, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
}

void PressWithMouse(HWND button) {
  // The capture comes first, so a box raised by the focus change cancels the press.
  SetCapture(button);
  SetFocus(button);
  // If the focus change destroyed the button or moved the capture, the press ends here with no
  // tracking flag set.
  if (!IsWindow(button) || GetCapture() != button) return;
  ChangeState(button, 0, kButtonTracking);
  SetPushed(button, true);
}

void ReleaseMouse(HWND button, LPARAM lParam) {
  // A mouse-up with no tracked press, for example after the capture was lost, is ignored.
  if (!(ButtonState(button) & kButtonTracking)) return;
  ChangeState(button, kButtonTracking, 0);
  SetPushed(button, false);
  // State and capture are restored before Click, and a release outside the client area ends
  // without a click.
  if (GetCapture() == button) ReleaseCapture();
  if (PointInside(button, lParam)) Click(button);
}

void GainFocus(HWND button, HWND old_focus) {
  ChangeState(button, 0, BST_FOCUS);
  RedrawButtonState(button, ODA_FOCUS);
  // Only push kinds pass the focus change on, with the window that lost focus.
  if (IsPushKind(ButtonKind(button))) PushButtonFocusChanged(button, true, old_focus);
}

void LoseFocus(HWND button, HWND new_focus) {
  UINT state = ButtonState(button);
  ChangeState(button, BST_FOCUS | kButtonSpaceDown, 0);
  // Uses the state read before clearing: losing focus mid space-press unpushes the button without
  // a click.
  if (state & kButtonSpaceDown) SetPushed(button, false);
  RedrawButtonState(button, ODA_FOCUS);
  if (IsPushKind(ButtonKind(button))) PushButtonFocusChanged(button, false, new_focus);
}

void SetStyle(HWND button, WPARAM kind, LPARAM redraw) {
  DWORD style = static_cast<DWORD>(GetWindowLong(button, GWL_STYLE));
  // Only the kind bits change; for example, style 0x2001 with kind 0 becomes 0x2000, keeping
  // BS_MULTILINE. An unchanged style returns without invalidating.
  DWORD changed = (style & ~BS_TYPEMASK) | (static_cast<DWORD>(kind) & BS_TYPEMASK);
  if (changed == style) return;
  SetWindowLong(button, GWL_STYLE, static_cast<LONG>(changed));
  if (redraw) InvalidateRect(button, nullptr, FALSE);
}

// A double click: owner-drawn and radio buttons (and BS_NOTIFY ones) report it; the others take it as a press.
void DoubleClick(HWND button) {
  DWORD kind = ButtonKind(button);
  bool notifies = kind == BS_OWNERDRAW || IsRadioKind(kind) || (GetWindowLong(button, GWL_STYLE) & BS_NOTIFY);
  if (notifies) {
    Notify(button, BN_DOUBLECLICKED);
  } else {
    // Without notification the second click starts a new mouse press, which the mouse-up completes
    // as a normal click.
    PressWithMouse(button);
  }
}

LRESULT ButtonProc(HWND button, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_NCHITTEST:
      // Group boxes are transparent to hit testing, so clicks inside the frame go to the windows
      // beneath.
      if (ButtonKind(button) == BS_GROUPBOX) return HTTRANSPARENT;
      break;
    case WM_GETDLGCODE: return DialogCodeOf(ButtonKind(button));
    case WM_SETFONT:
      // The font handle is kept in an extra window slot that ButtonFont reads back; the low word
      // of lParam is the redraw flag.
      SetWindowLongPtr(button, kButtonFontSlot, static_cast<LONG_PTR>(wParam));
      if (LOWORD(static_cast<std::uintptr_t>(lParam))) InvalidateRect(button, nullptr, FALSE);
      return 0;
    case WM_GETFONT: return reinterpret_cast<LRESULT>(ButtonFont(button));
    case WM_SETTEXT: {
      LRESULT result = DefWindowProc(button, message, wParam, lParam);
      InvalidateRect(button, nullptr, ButtonKind(button) == BS_GROUPBOX);
      return result;
    }
    case WM_ENABLE: InvalidateRect(button, nullptr, FALSE); return 0;
    // Returning 1 reports the background as erased without drawing anything.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      BeginPaint(button, &paint);
      ExcludeSiblingLabels(button, paint.hdc);
      PaintButton(button, paint.hdc);
      EndPaint(button, &paint);
      return 0;
    }
    case WM_SETFOCUS: GainFocus(button, reinterpret_cast<HWND>(wParam)); return 0;
    case WM_KILLFOCUS: LoseFocus(button, reinterpret_cast<HWND>(wParam)); return 0;
    case WM_LBUTTONDOWN: PressWithMouse(button); return 0;
    case WM_LBUTTONDBLCLK: DoubleClick(button); return 0;
    case WM_MOUSEMOVE:
      // While tracking, the button looks pushed only while the pointer is inside, so dragging out
      // and back toggles the look without clicking.
      if (ButtonState(button) & kButtonTracking) SetPushed(button, PointInside(button, lParam));
      return 0;
    case WM_LBUTTONUP: ReleaseMouse(button, lParam); return 0;
    // Losing the capture mid-press cancels it without a click.
    case WM_CAPTURECHANGED:
      if (ButtonState(button) & kButtonTracking) {
        ChangeState(button, kButtonTracking, 0);
        SetPushed(button, false);
      }
      return 0;
    case WM_KEYDOWN:
      // Space is ignored during a mouse press; auto-repeat keydowns set the flag again, and
      // SetPushed skips the redraw.
      if (wParam == VK_SPACE && !(ButtonState(button) & kButtonTracking)) {
        ChangeState(button, 0, kButtonSpaceDown);
        SetPushed(button, true);
      }
      return 0;
    case WM_KEYUP:
      if (wParam == VK_SPACE && (ButtonState(button) & kButtonSpaceDown)) {
        ChangeState(button, kButtonSpaceDown, 0);
        SetPushed(button, false);
        Click(button);
      }
      return 0;
    case WM_CHAR: return 0;
    case BM_GETCHECK: return ButtonState(button) & kButtonCheckMask;
    case BM_SETCHECK: SetCheck(button, static_cast<UINT>(wParam)); return 0;
    // Only the check, BST_PUSHED and BST_FOCUS bits are reported; the tracking and space-down
    // flags stay internal.
    case BM_GETSTATE: return ButtonState(button) & (kButtonCheckMask | BST_PUSHED | BST_FOCUS);
    // Changes the pushed look only: no click and no notification.
    case BM_SETSTATE: SetPushed(button, wParam != 0); return 0;
    case BM_SETSTYLE: SetStyle(button, wParam, lParam); return 0;
    // Replays a press and release at client point (0,0), which is inside unless the client area is
    // empty, so it normally ends in Click and BN_CLICKED.
    case BM_CLICK:
      SendMessage(button, WM_LBUTTONDOWN, MK_LBUTTON, 0);
      SendMessage(button, WM_LBUTTONUP, 0, 0);
      return 0;
    default: break;
  }
  return DefWindowProc(button, message, wParam, lParam);
}

}  // namespace

void RegisterButtonClass() {
  // An existing "Button" class is kept, so repeated calls register once.
  if (GetClassInfo(nullptr, "Button", nullptr)) return;
  WNDCLASS info;
  info.style = CS_DBLCLKS;
  info.lpfnWndProc = &ButtonProc;
  // Two pointer-sized extra slots per window; kButtonFontSlot holds the font.
  info.cbWndExtra = 2 * static_cast<int>(sizeof(LONG_PTR));
  info.hCursor = LoadCursor(nullptr, IDC_ARROW);
  info.lpszClassName = "Button";
  RegisterClass(&info);
}

BOOL CheckDlgButton(HWND dialog, int id, UINT check) {
  HWND button = GetDlgItem(dialog, id);
  // A missing control returns FALSE; otherwise the check goes through BM_SETCHECK, so non-check
  // kinds ignore it and BN_CLICKED is never sent.
  if (!button) return FALSE;
  SendMessage(button, BM_SETCHECK, check, 0);
  return TRUE;
}

UINT IsDlgButtonChecked(HWND dialog, int id) {
  return static_cast<UINT>(SendDlgItemMessage(dialog, id, BM_GETCHECK, 0, 0));
}

BOOL CheckRadioButton(HWND dialog, int first, int last, int checked) {
  // Every child with an id in first..last gets BM_SETCHECK, whatever its kind; for example, ids
  // 10..12 with checked 11 unchecks 10 and 12. The result is always TRUE.
  for (HWND child : ChildWindows(dialog)) {
    int id = GetDlgCtrlID(child);
    if (id >= first && id <= last) SendMessage(child, BM_SETCHECK, id == checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  return TRUE;
}
