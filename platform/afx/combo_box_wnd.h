// CComboBox: the class-library object of a "ComboBox" control. Errors come back as CB_ERR.
#pragma once

#include <string>

#include "platform/afx/wnd.h"
#include "platform/controls/text_controls.h"

class CComboBox : public CWnd {
 public:
  BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
  using CWnd::Create;

  int AddString(const char* text) { return Int(SendMessage(CB_ADDSTRING, 0, Text(text))); }
  int InsertString(int index, const char* text) { return Int(SendMessage(CB_INSERTSTRING, Index(index), Text(text))); }
  int DeleteString(UINT index) { return Int(SendMessage(CB_DELETESTRING, index)); }
  void ResetContent() { SendMessage(CB_RESETCONTENT); }
  int GetCount() const { return Int(SendMessage(CB_GETCOUNT)); }
  int GetCurSel() const { return Int(SendMessage(CB_GETCURSEL)); }
  int SetCurSel(int index) { return Int(SendMessage(CB_SETCURSEL, Index(index))); }
  int GetLBText(int index, char* buffer) const { return Int(SendMessage(CB_GETLBTEXT, Index(index), Text(buffer))); }
  void GetLBText(int index, std::string& text) const;
  int GetLBTextLen(int index) const { return Int(SendMessage(CB_GETLBTEXTLEN, Index(index))); }
  int FindString(int start, const char* text) const {
    return Int(SendMessage(CB_FINDSTRING, Index(start), Text(text)));
  }
  int FindStringExact(int start, const char* text) const {
    return Int(SendMessage(CB_FINDSTRINGEXACT, Index(start), Text(text)));
  }
  int SelectString(int start, const char* text) { return Int(SendMessage(CB_SELECTSTRING, Index(start), Text(text))); }
  LPARAM GetItemData(int index) const { return SendMessage(CB_GETITEMDATA, Index(index)); }
  int SetItemData(int index, LPARAM data) { return Int(SendMessage(CB_SETITEMDATA, Index(index), data)); }
  // Opening runs the drop-down list's loop until the user closes it.
  void ShowDropDown(BOOL show = TRUE) { SendMessage(CB_SHOWDROPDOWN, static_cast<WPARAM>(show)); }
  BOOL GetDroppedState() const { return static_cast<BOOL>(SendMessage(CB_GETDROPPEDSTATE)); }
  void GetDroppedControlRect(RECT* rect) const {
    SendMessage(CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(rect));
  }
  BOOL LimitText(int bytes) { return static_cast<BOOL>(SendMessage(CB_LIMITTEXT, Index(bytes))); }
  DWORD GetEditSel() const { return static_cast<DWORD>(SendMessage(CB_GETEDITSEL)); }
  BOOL SetEditSel(int start, int end) {
    return static_cast<BOOL>(
        SendMessage(CB_SETEDITSEL, 0, MAKELPARAM(static_cast<WORD>(start), static_cast<WORD>(end))));
  }

 private:
  static int Int(LRESULT value) { return static_cast<int>(value); }
  static WPARAM Index(int index) { return static_cast<WPARAM>(static_cast<std::intptr_t>(index)); }
  static LPARAM Text(const char* text) { return reinterpret_cast<LPARAM>(text); }
};
