// CListBox: the class-library object of a "ListBox" control. Errors come back as LB_ERR.
#pragma once

#include <string>

#include "platform/afx/wnd.h"
#include "platform/controls/text_controls.h"

// Each inline member sends one list-box message; indices go through Index and results through Int.
class CListBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  using CWnd::Create;

  // Returns the new item's index, or a negative error code.
  int AddString(const char* text) { return Int(SendMessage(LB_ADDSTRING, 0, Text(text))); }
  int InsertString(int index, const char* text) { return Int(SendMessage(LB_INSERTSTRING, Index(index), Text(text))); }
  int DeleteString(UINT index) { return Int(SendMessage(LB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(LB_RESETCONTENT); }
  int GetCount() const { return Int(SendMessage(LB_GETCOUNT)); }
  // The buffer must hold GetTextLen(index) + 1 bytes; the std::string overload sizes it that way.
  int GetText(int index, char* buffer) const { return Int(SendMessage(LB_GETTEXT, Index(index), Text(buffer))); }
  void GetText(int index, std::string& text) const;
  int GetTextLen(int index) const { return Int(SendMessage(LB_GETTEXTLEN, Index(index))); }
  int GetCurSel() const { return Int(SendMessage(LB_GETCURSEL)); }
  int SetCurSel(int index) { return Int(SendMessage(LB_SETCURSEL, Index(index))); }
  int GetSel(int index) const { return Int(SendMessage(LB_GETSEL, Index(index))); }
  // LB_SETSEL takes the flag in wParam and the index in lParam, the reverse of the other index
  // messages.
  int SetSel(int index, BOOL select = TRUE) { return Int(SendMessage(LB_SETSEL, static_cast<WPARAM>(select), index)); }
  int GetSelCount() const { return Int(SendMessage(LB_GETSELCOUNT)); }
  int GetSelItems(int max_items, int* items) const {
    return Int(SendMessage(LB_GETSELITEMS, Index(max_items), reinterpret_cast<LPARAM>(items)));
  }
  int FindString(int start, const char* text) const {
    return Int(SendMessage(LB_FINDSTRING, Index(start), Text(text)));
  }
  int FindStringExact(int start, const char* text) const {
    return Int(SendMessage(LB_FINDSTRINGEXACT, Index(start), Text(text)));
  }
  int SelectString(int start, const char* text) { return Int(SendMessage(LB_SELECTSTRING, Index(start), Text(text))); }
  int GetTopIndex() const { return Int(SendMessage(LB_GETTOPINDEX)); }
  int SetTopIndex(int index) { return Int(SendMessage(LB_SETTOPINDEX, Index(index))); }
  // Tab stops in dialog units: none given means every 32 (8 average characters).
  BOOL SetTabStops() { return static_cast<BOOL>(SendMessage(LB_SETTABSTOPS)); }
  // A single interval is sent as a one-element array; the reference gives it an address for the
  // call.
  BOOL SetTabStops(const int& every) { return SetTabStops(1, &every); }
  BOOL SetTabStops(int count, const int* stops) {
    // `stops` must point to `count` values in dialog units.
    return static_cast<BOOL>(SendMessage(LB_SETTABSTOPS, Index(count), reinterpret_cast<LPARAM>(stops)));
  }
  // Not narrowed through Int, so item data keeps the full LPARAM width.
  LPARAM GetItemData(int index) const { return SendMessage(LB_GETITEMDATA, Index(index)); }
  int SetItemData(int index, LPARAM data) { return Int(SendMessage(LB_SETITEMDATA, Index(index), data)); }
  int GetItemHeight(int index = 0) const { return Int(SendMessage(LB_GETITEMHEIGHT, Index(index))); }
  int GetItemRect(int index, RECT* rect) const {
    return Int(SendMessage(LB_GETITEMRECT, Index(index), reinterpret_cast<LPARAM>(rect)));
  }
  int GetCaretIndex() const { return Int(SendMessage(LB_GETCARETINDEX)); }
  int SetCaretIndex(int index) { return Int(SendMessage(LB_SETCARETINDEX, Index(index))); }

 private:
  // Narrows LRESULT to int; small negative codes such as LB_ERR stay negative.
  static int Int(LRESULT value) { return static_cast<int>(value); }
  // Going through intptr_t keeps the sign, so -1 becomes an all-ones WPARAM that the control reads
  // back as -1.
  static WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(index)); }
  // Only the pointer is passed, so the text must stay valid for the duration of the send.
  static LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }
};
