/*
 * Creates edit controls and turns selection and line reads into the control's messages. The string
 * form of GetLine sizes its buffer from the line's length, then trims it to the count copied.
 */
#include "platform/afx/edit_wnd.h"

#include <algorithm>
#include <cstring>

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  RegisterEditClass();
  // The class is registered first so the "Edit" window class exists, and WS_CHILD is always added.
  return CWnd::Create("Edit", "", style | WS_CHILD, rect, parent, id);
}

void CEdit::GetSel(int& start, int& end) const {
  DWORD first = 0;
  DWORD last = 0;
  // EM_GETSEL writes the start and end into the two DWORDs its parameters point to.
  SendMessage(EM_GETSEL, reinterpret_cast<WPARAM>(&first), reinterpret_cast<LPARAM>(&last));
  start = static_cast<int>(first);
  end = static_cast<int>(last);
}

void CEdit::SetSel(int start, int end, BOOL no_scroll) {
  SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end);
  // Unless no_scroll is set, the caret is scrolled into view after selecting.
  if (!no_scroll) SendMessage(EM_SCROLLCARET);
}

int CEdit::GetLine(int line, char* buffer, int size) const {
  // EM_GETLINE reads the buffer's room from its first WORD, so a buffer under 2 bytes cannot take
  // the request.
  if (!buffer || size < static_cast<int>(sizeof(WORD))) return 0;
  // The room must fit a WORD: a size of 70000 is sent as 65535.
  const auto room = static_cast<WORD>(std::min(size, 0xFFFF));
  std::memcpy(buffer, &room, sizeof(room));
  return static_cast<int>(SendMessage(EM_GETLINE, static_cast<WPARAM>(line), reinterpret_cast<LPARAM>(buffer)));
}

std::string CEdit::GetLine(int line) const {
  // LineIndex gives the line's first character offset and LineLength gives that line's length; at
  // least 2 bytes are kept for the WORD prefix, e.g. a 1-character line gets a 2-byte buffer.
  std::string text(static_cast<std::size_t>(std::max(LineLength(LineIndex(line)), 2)), '\0');
  text.resize(static_cast<std::size_t>(GetLine(line, text.data(), static_cast<int>(text.size()))));
  return text;
}
