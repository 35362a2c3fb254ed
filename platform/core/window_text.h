// Window texts: Windows-1252 bytes, through WM_SETTEXT and WM_GETTEXT.
#pragma once

#include <string>

#include "platform/types.h"

BOOL SetWindowText(HWND window, const char* text);
// Copies at most size-1 bytes and a NUL; returns the count copied.
int GetWindowText(HWND window, char* buffer, int size);
int GetWindowTextLength(HWND window);
std::string GetWindowTextString(HWND window);
BOOL SetDlgItemText(HWND dialog, int id, const char* text);
UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);
// Accepts optional blanks, a sign when is_signed, and decimal digits only; *ok tells whether it did.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* ok, BOOL is_signed);
