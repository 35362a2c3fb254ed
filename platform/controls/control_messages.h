// Messages, styles and notification codes of the edit, list box, combo box and scroll bar controls. Style bits
// keep their classic values (templates may give styles as numbers); message numbers are this window system's own.
#pragma once

#include "platform/core/messages.h"
#include "platform/core/styles.h"
#include "platform/types.h"

// Clipboard messages any edit understands.
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;

// Edit styles.
constexpr DWORD ES_LEFT = 0x0000;
constexpr DWORD ES_MULTILINE = 0x0004;
constexpr DWORD ES_AUTOVSCROLL = 0x0040;
constexpr DWORD ES_AUTOHSCROLL = 0x0080;
constexpr DWORD ES_NOHIDESEL = 0x0100;
constexpr DWORD ES_READONLY = 0x0800;
constexpr DWORD ES_WANTRETURN = 0x1000;

// Edit messages. Positions are byte offsets into the text; a line break (CR LF) counts as two.
constexpr UINT EM_GETSEL = 0x00B0;         // wParam DWORD* start, lParam DWORD* end; returns MAKELONG(start, end)
// EM_SETSEL: wParam start, lParam end; start -1 removes the selection, end -1 means the end of the text.
constexpr UINT EM_SETSEL = 0x00B1;
constexpr UINT EM_GETRECT = 0x00B2;        // lParam RECT*: where the text is laid out, in client pixels
constexpr UINT EM_SCROLL = 0x00B5;         // wParam SB_LINEUP/SB_LINEDOWN/SB_PAGEUP/SB_PAGEDOWN
constexpr UINT EM_LINESCROLL = 0x00B6;     // lParam lines (negative: up)
constexpr UINT EM_SCROLLCARET = 0x00B7;
constexpr UINT EM_GETMODIFY = 0x00B8;
constexpr UINT EM_SETMODIFY = 0x00B9;      // wParam flag
constexpr UINT EM_GETLINECOUNT = 0x00BA;
constexpr UINT EM_LINEINDEX = 0x00BB;      // wParam line (-1: the caret's line); returns its first position or -1
constexpr UINT EM_LINELENGTH = 0x00C1;     // wParam a position; returns the length of its line
constexpr UINT EM_REPLACESEL = 0x00C2;     // lParam const char*; the caret ends after the inserted text
constexpr UINT EM_GETLINE = 0x00C4;        // wParam line; lParam buffer whose first WORD holds its size; no NUL added
constexpr UINT EM_LIMITTEXT = 0x00C5;      // wParam bytes (0: no limit)
constexpr UINT EM_SETLIMITTEXT = EM_LIMITTEXT;
constexpr UINT EM_LINEFROMCHAR = 0x00C9;   // wParam position (-1: the caret's line)
constexpr UINT EM_GETFIRSTVISIBLELINE = 0x00CE;
constexpr UINT EM_SETREADONLY = 0x00CF;    // wParam flag
constexpr UINT EM_GETLIMITTEXT = 0x00D5;

// Scroll bar codes (WM_VSCROLL/WM_HSCROLL low word) and which bar.
constexpr UINT SB_HORZ = 0;
constexpr UINT SB_VERT = 1;
constexpr UINT SB_CTL = 2;
constexpr UINT SB_LINEUP = 0;
constexpr UINT SB_LINELEFT = 0;
constexpr UINT SB_LINEDOWN = 1;
constexpr UINT SB_LINERIGHT = 1;
constexpr UINT SB_PAGEUP = 2;
constexpr UINT SB_PAGELEFT = 2;
constexpr UINT SB_PAGEDOWN = 3;
constexpr UINT SB_PAGERIGHT = 3;
constexpr UINT SB_THUMBPOSITION = 4;  // high word: the position
constexpr UINT SB_THUMBTRACK = 5;
constexpr UINT SB_TOP = 6;
constexpr UINT SB_LEFT = 6;
constexpr UINT SB_BOTTOM = 7;
constexpr UINT SB_RIGHT = 7;
constexpr UINT SB_ENDSCROLL = 8;

// Scroll bar control styles and messages; it reports to its parent with WM_VSCROLL/WM_HSCROLL (lParam: itself).
constexpr DWORD SBS_HORZ = 0x0000;
constexpr DWORD SBS_VERT = 0x0001;

struct SCROLLINFO {
  UINT cbSize = sizeof(SCROLLINFO);
  UINT fMask = 0;
  int nMin = 0;
  int nMax = 0;
  UINT nPage = 0;
  int nPos = 0;
  int nTrackPos = 0;
};
constexpr UINT SIF_RANGE = 0x0001;
constexpr UINT SIF_PAGE = 0x0002;
constexpr UINT SIF_POS = 0x0004;
constexpr UINT SIF_TRACKPOS = 0x0010;
constexpr UINT SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;

constexpr UINT SBM_SETPOS = 0x00E0;          // wParam position, lParam redraw; returns the previous one
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;        // wParam min, lParam max
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;
constexpr UINT SBM_GETRANGE = 0x00E3;        // wParam int* min, lParam int* max
constexpr UINT SBM_SETSCROLLINFO = 0x00E9;   // wParam redraw, lParam SCROLLINFO*
constexpr UINT SBM_GETSCROLLINFO = 0x00EA;   // lParam SCROLLINFO*

// List box styles.
constexpr DWORD LBS_NOTIFY = 0x0001;
constexpr DWORD LBS_SORT = 0x0002;
constexpr DWORD LBS_NOREDRAW = 0x0004;
constexpr DWORD LBS_MULTIPLESEL = 0x0008;
constexpr DWORD LBS_HASSTRINGS = 0x0040;
constexpr DWORD LBS_USETABSTOPS = 0x0080;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000;
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

// List box results.
constexpr LRESULT LB_OKAY = 0;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;

// List box messages. Texts are const char* in lParam; indexes in wParam.
constexpr UINT LB_ADDSTRING = 0x0180;         // sorted lists place it in order; returns its index
constexpr UINT LB_INSERTSTRING = 0x0181;      // wParam index (-1: the end); never sorts
constexpr UINT LB_DELETESTRING = 0x0182;      // returns the count left
constexpr UINT LB_RESETCONTENT = 0x0184;
constexpr UINT LB_SETSEL = 0x0185;            // multiple selection: wParam flag, lParam index (-1: all)
constexpr UINT LB_SETCURSEL = 0x0186;         // single selection: wParam index (-1: none); no notification
constexpr UINT LB_GETSEL = 0x0187;
constexpr UINT LB_GETCURSEL = 0x0188;
constexpr UINT LB_GETTEXT = 0x0189;           // lParam buffer big enough for LB_GETTEXTLEN + 1
constexpr UINT LB_GETTEXTLEN = 0x018A;
constexpr UINT LB_GETCOUNT = 0x018B;
constexpr UINT LB_SELECTSTRING = 0x018C;      // wParam start (-1: from the top); prefix match; no notification
constexpr UINT LB_GETTOPINDEX = 0x018E;
constexpr UINT LB_FINDSTRING = 0x018F;        // wParam start (-1: from the top), searching after it and wrapping;
constexpr UINT LB_GETSELCOUNT = 0x0190;       //   prefix match ignoring case (Windows-1252 letters folded)
constexpr UINT LB_GETSELITEMS = 0x0191;       // wParam max count, lParam int*; list order
constexpr UINT LB_SETTABSTOPS = 0x0192;       // wParam count, lParam const int* (dialog units)
constexpr UINT LB_SETTOPINDEX = 0x0197;
constexpr UINT LB_GETITEMRECT = 0x0198;       // lParam RECT*
constexpr UINT LB_GETITEMDATA = 0x0199;
constexpr UINT LB_SETITEMDATA = 0x019A;
constexpr UINT LB_SETCARETINDEX = 0x019E;
constexpr UINT LB_GETCARETINDEX = 0x019F;
constexpr UINT LB_GETITEMHEIGHT = 0x01A1;
constexpr UINT LB_FINDSTRINGEXACT = 0x01A2;   // as LB_FINDSTRING, whole text
// Our own: lParam ListTexts* (its texts are taken), all added at once in the order one LB_ADDSTRING each would
// give; returns the count.
constexpr UINT LB_ADDSTRINGS = 0x01B8;

// Combo box styles.
constexpr DWORD CBS_SIMPLE = 0x0001;
constexpr DWORD CBS_DROPDOWN = 0x0002;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003;
constexpr DWORD CBS_TYPEMASK = 0x0003;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040;
constexpr DWORD CBS_SORT = 0x0100;
constexpr DWORD CBS_HASSTRINGS = 0x0200;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400;
constexpr DWORD CBS_DISABLENOSCROLL = 0x0800;

constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
constexpr LRESULT CB_ERRSPACE = -2;

// Combo box messages: as the list box's, for the list part; the edit part's text is the window text.
constexpr UINT CB_GETEDITSEL = 0x0140;
constexpr UINT CB_LIMITTEXT = 0x0141;
constexpr UINT CB_SETEDITSEL = 0x0142;          // lParam MAKELONG(start, end)
constexpr UINT CB_ADDSTRING = 0x0143;
constexpr UINT CB_DELETESTRING = 0x0144;
constexpr UINT CB_GETCOUNT = 0x0146;
constexpr UINT CB_GETCURSEL = 0x0147;
constexpr UINT CB_GETLBTEXT = 0x0148;
constexpr UINT CB_GETLBTEXTLEN = 0x0149;
constexpr UINT CB_INSERTSTRING = 0x014A;
constexpr UINT CB_RESETCONTENT = 0x014B;        // also empties the edit part
constexpr UINT CB_FINDSTRING = 0x014C;
constexpr UINT CB_SELECTSTRING = 0x014D;
constexpr UINT CB_SETCURSEL = 0x014E;           // -1: no selection and an empty edit part; no notification
constexpr UINT CB_SHOWDROPDOWN = 0x014F;        // wParam TRUE opens (running the list's loop), FALSE closes
constexpr UINT CB_GETITEMDATA = 0x0150;
constexpr UINT CB_SETITEMDATA = 0x0151;
constexpr UINT CB_GETDROPPEDCONTROLRECT = 0x0152;  // lParam RECT* on screen
constexpr UINT CB_GETITEMHEIGHT = 0x0154;          // the list's row height
constexpr UINT CB_GETDROPPEDSTATE = 0x0157;
constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
constexpr UINT CB_ADDSTRINGS = 0x0170;          // as LB_ADDSTRINGS

// Id of a combo box's edit part and list part.
constexpr int kComboEditId = 1001;
constexpr int kComboListId = 1000;
