// Dialog boxes built from templates (resources/dialogs/NAME.dlg): modal runs, modeless windows, the dialog
// window's default processing and the keyboard interface (Tab, arrows, Enter, Escape, mnemonics).
#pragma once

#include <cstdint>

#include "platform/core/api.h"

using INT_PTR = std::intptr_t;

// A dialog procedure answers TRUE when it handled the message; the result is then DWLP_MSGRESULT, except
// for WM_INITDIALOG, WM_CTLCOLOR* and WM_GETDLGCODE whose answer is the result itself.
using DLGPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

// Dialog messages.
constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
// High word of a DM_GETDEFID answer when the dialog has a default button.
constexpr WORD DC_HASDEFID = 0x534B;

// Per-dialog values (GetWindowLongPtr / SetWindowLongPtr).
constexpr int DWLP_MSGRESULT = 0;
constexpr int DWLP_DLGPROC = static_cast<int>(sizeof(LONG_PTR));
constexpr int DWLP_USER = 2 * static_cast<int>(sizeof(LONG_PTR));

// The window class of every dialog.
constexpr const char* kDialogClassName = "Dialog";

// Runs the named template modally: the owner (top-level ancestor of `parent`) and the root of its owner
// chain are disabled meanwhile; returns EndDialog's result, -1 when the dialog cannot be created.
INT_PTR DialogBoxParam(HINSTANCE instance, const char* template_name, HWND parent, DLGPROC proc, LPARAM param);
INT_PTR DialogBox(HINSTANCE instance, const char* template_name, HWND parent, DLGPROC proc);
// Creates the named template as a modeless dialog; null when it cannot be created.
HWND CreateDialogParam(HINSTANCE instance, const char* template_name, HWND parent, DLGPROC proc, LPARAM param);
HWND CreateDialog(HINSTANCE instance, const char* template_name, HWND parent, DLGPROC proc);

// Ends a modal run after the current message: re-enables the owner, hides the dialog (activating the owner
// when the dialog was active). On a modeless dialog it only hides it.
BOOL EndDialog(HWND dialog, INT_PTR result);
// The dialog window procedure: the dialog procedure first, then the default dialog processing.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The keyboard interface for a message meant for `dialog` or one of its controls: handles or dispatches it
// and returns TRUE; FALSE for any other message.
BOOL IsDialogMessage(HWND dialog, MSG* msg);
// Whether `window` was made by the dialog code (modal, modeless, message box or client form).
bool IsDialogWindow(HWND window);

// Next or previous visible enabled WS_TABSTOP control after `control` in z-order, wrapping; `control` null
// starts from the first.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// Next or previous visible enabled control of `control`'s group (WS_GROUP starts a group), wrapping.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Dialog units to pixels with the dialog's base units.
BOOL MapDialogRect(HWND dialog, RECT* rect);
