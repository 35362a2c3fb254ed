/*
 * Routes all window text through messages, so the window procedure holds the text: setting uses
 * WM_SETTEXT, reading uses WM_GETTEXTLENGTH and WM_GETTEXT, and the dialog-item versions first
 * find the control with GetDlgItem. The integer helpers go through decimal text, and GetDlgItemInt
 * parses it strictly, reporting success through an optional flag.
 */
#include "platform/core/window_text.h"

#include <climits>
#include <string>

#include "platform/core/message.h"
#include "platform/core/messages.h"
#include "platform/core/window.h"

BOOL SetWindowText(HWND window, const char* text) {
  // A null text is sent as an empty string, so the receiver never gets a null pointer.
  return static_cast<BOOL>(SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")));
}

int GetWindowText(HWND window, char* buffer, int size) {
  if (!buffer || size <= 0) return 0;
  // The buffer starts terminated, so a window that copies nothing still leaves an empty string.
  buffer[0] = '\0';
  return static_cast<int>(SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(size), reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) { return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0)); }

std::string GetWindowTextString(HWND window) {
  // One byte more than the length so the NUL fits; the resize then drops the NUL, and any tail if
  // the text got shorter between the two messages.
  std::string text(static_cast<std::size_t>(GetWindowTextLength(window)) + 1, '\0');
  int count = GetWindowText(window, text.data(), static_cast<int>(text.size()));
  text.resize(static_cast<std::size_t>(count));
  return text;
}

BOOL SetDlgItemText(HWND dialog, int id, const char* text) { return SetWindowText(GetDlgItem(dialog, id), text); }

UINT GetDlgItemText(HWND dialog, int id, char* buffer, int size) {
  return static_cast<UINT>(GetWindowText(GetDlgItem(dialog, id), buffer, size));
}

BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed) {
  // The signed form reads the bits as int: 0xFFFFFFFF becomes "-1" rather than "4294967295".
  std::string text = is_signed ? std::to_string(static_cast<int>(value)) : std::to_string(value);
  return SetDlgItemText(dialog, id, text.c_str());
}

UINT GetDlgItemInt(HWND dialog, int id, BOOL* ok, BOOL is_signed) {
  // Set false first so every early return below reports failure with a result of 0.
  if (ok) *ok = FALSE;
  std::string text = GetWindowTextString(GetDlgItem(dialog, id));
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string::npos) return 0;
  bool negative = false;
  // A sign is read only when is_signed; a lone sign then fails at the next check.
  if (is_signed && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  if (i >= text.size()) return 0;
  long long value = 0;
  for (; i < text.size() && text[i] != ' '; ++i) {
    if (text[i] < '0' || text[i] > '9') return 0;
    value = value * 10 + (text[i] - '0');
    // Checked after each digit so the value cannot run past long long; the signed limit is INT_MAX
    // + 1 so "-2147483648" fits.
    if (value > (is_signed ? static_cast<long long>(INT_MAX) + 1 : static_cast<long long>(UINT_MAX))) return 0;
  }
  // Only blanks may follow the digits.
  if (text.find_first_not_of(' ', i) != std::string::npos) return 0;
  // A positive 2147483648 got past the loop's limit and is rejected here.
  if (is_signed && !negative && value > INT_MAX) return 0;
  if (ok) *ok = TRUE;
  // Negation wraps in the UINT cast: "-5" returns 4294967291, which reads back as -5 as an int.
  return negative ? static_cast<UINT>(-value) : static_cast<UINT>(value);
}
