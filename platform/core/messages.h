// Window messages and the codes they carry. The numbers are this window system's own; ranges keep related
// messages together so loops can filter them (keyboard, mouse, colour requests).
#pragma once

#include "platform/types.h"

// Life of a window.
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_NCCREATE = 0x0001;
constexpr UINT WM_CREATE = 0x0002;
constexpr UINT WM_DESTROY = 0x0003;
constexpr UINT WM_NCDESTROY = 0x0004;
constexpr UINT WM_CLOSE = 0x0005;
constexpr UINT WM_QUIT = 0x0006;

// State and geometry.
constexpr UINT WM_MOVE = 0x0010;
constexpr UINT WM_SIZE = 0x0011;
constexpr UINT WM_SHOWWINDOW = 0x0012;
constexpr UINT WM_ENABLE = 0x0013;
constexpr UINT WM_SETTEXT = 0x0014;
constexpr UINT WM_GETTEXT = 0x0015;
constexpr UINT WM_GETTEXTLENGTH = 0x0016;
constexpr UINT WM_SETFONT = 0x0017;
constexpr UINT WM_GETFONT = 0x0018;
constexpr UINT WM_SETREDRAW = 0x0019;
constexpr UINT WM_WINDOWPOSCHANGED = 0x001A;
constexpr UINT WM_CAPTURECHANGED = 0x001B;
constexpr UINT WM_CANCELMODE = 0x001C;

// Activation and focus.
constexpr UINT WM_ACTIVATE = 0x0020;
constexpr UINT WM_NCACTIVATE = 0x0021;
constexpr UINT WM_MOUSEACTIVATE = 0x0022;
constexpr UINT WM_SETFOCUS = 0x0023;
constexpr UINT WM_KILLFOCUS = 0x0024;

// Painting.
constexpr UINT WM_PAINT = 0x0030;
constexpr UINT WM_ERASEBKGND = 0x0031;
constexpr UINT WM_NCPAINT = 0x0032;

// Non-client area and cursor.
constexpr UINT WM_NCCALCSIZE = 0x0080;
constexpr UINT WM_NCHITTEST = 0x0081;
constexpr UINT WM_SETCURSOR = 0x0082;
constexpr UINT WM_NCMOUSEMOVE = 0x0083;
constexpr UINT WM_NCLBUTTONDOWN = 0x0084;
constexpr UINT WM_NCLBUTTONUP = 0x0085;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x0086;
constexpr UINT WM_NCRBUTTONDOWN = 0x0087;
constexpr UINT WM_NCRBUTTONUP = 0x0088;

// Keyboard, in the order the loops filter them.
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_SYSKEYDOWN = 0x0103;
constexpr UINT WM_SYSKEYUP = 0x0104;
constexpr UINT WM_SYSCHAR = 0x0105;
constexpr UINT WM_KEYLAST = 0x0105;

// Commands, dialogs and controls.
constexpr UINT WM_COMMAND = 0x0110;
constexpr UINT WM_SYSCOMMAND = 0x0111;
constexpr UINT WM_INITDIALOG = 0x0112;
constexpr UINT WM_NEXTDLGCTL = 0x0113;
constexpr UINT WM_GETDLGCODE = 0x0114;
constexpr UINT WM_DRAWITEM = 0x0115;
constexpr UINT WM_MEASUREITEM = 0x0116;
constexpr UINT WM_VSCROLL = 0x0117;
constexpr UINT WM_HSCROLL = 0x0118;
constexpr UINT WM_INITMENU = 0x0119;
constexpr UINT WM_INITMENUPOPUP = 0x011A;
constexpr UINT WM_MENUSELECT = 0x011B;
constexpr UINT WM_ENTERIDLE = 0x011C;

// Colour requests: WM_CTLCOLORMSGBOX + CTLCOLOR_ kind.
constexpr UINT WM_CTLCOLORMSGBOX = 0x0130;
constexpr UINT WM_CTLCOLOREDIT = 0x0131;
constexpr UINT WM_CTLCOLORLISTBOX = 0x0132;
constexpr UINT WM_CTLCOLORBTN = 0x0133;
constexpr UINT WM_CTLCOLORDLG = 0x0134;
constexpr UINT WM_CTLCOLORSCROLLBAR = 0x0135;
constexpr UINT WM_CTLCOLORSTATIC = 0x0136;
constexpr UINT CTLCOLOR_MSGBOX = 0;
constexpr UINT CTLCOLOR_EDIT = 1;
constexpr UINT CTLCOLOR_LISTBOX = 2;
constexpr UINT CTLCOLOR_BTN = 3;
constexpr UINT CTLCOLOR_DLG = 4;
constexpr UINT CTLCOLOR_SCROLLBAR = 5;
constexpr UINT CTLCOLOR_STATIC = 6;

// Mouse, in the order the loops filter them.
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MOUSEWHEEL = 0x0207;
constexpr UINT WM_MOUSELAST = 0x0207;

// Private ranges: the program's own messages, and RegisterWindowMessage's.
constexpr UINT WM_USER = 0x0400;
constexpr UINT WM_APP = 0x8000;
constexpr UINT WM_REGISTERED_FIRST = 0xC000;
constexpr UINT WM_REGISTERED_LAST = 0xFFFF;

// WM_ACTIVATE low word.
constexpr UINT WA_INACTIVE = 0;
constexpr UINT WA_ACTIVE = 1;
constexpr UINT WA_CLICKACTIVE = 2;

// WM_MOUSEACTIVATE answers.
constexpr LRESULT MA_ACTIVATE = 1;
constexpr LRESULT MA_ACTIVATEANDEAT = 2;
constexpr LRESULT MA_NOACTIVATE = 3;
constexpr LRESULT MA_NOACTIVATEANDEAT = 4;

// WM_NCHITTEST answers.
constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTSYSMENU = 3;
constexpr LRESULT HTMENU = 5;
constexpr LRESULT HTHSCROLL = 6;
constexpr LRESULT HTVSCROLL = 7;
constexpr LRESULT HTBORDER = 18;

// Mouse message wParam flags.
constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;

// WM_SIZE wParam.
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;

// WM_SYSCOMMAND wParam.
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_RESTORE = 0xF120;

// WM_GETDLGCODE answers.
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// Dialog results and standard control ids.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Notification codes in the high word of WM_COMMAND's wParam; menus send 0.
constexpr UINT BN_CLICKED = 0;
constexpr UINT BN_DOUBLECLICKED = 5;
constexpr UINT LBN_ERRSPACE = static_cast<UINT>(-2);
constexpr UINT LBN_SELCHANGE = 1;
constexpr UINT LBN_DBLCLK = 2;
constexpr UINT LBN_SELCANCEL = 3;
constexpr UINT LBN_SETFOCUS = 4;
constexpr UINT LBN_KILLFOCUS = 5;
constexpr UINT CBN_SELCHANGE = 1;
constexpr UINT CBN_DBLCLK = 2;
constexpr UINT CBN_SETFOCUS = 3;
constexpr UINT CBN_KILLFOCUS = 4;
constexpr UINT CBN_EDITCHANGE = 5;
constexpr UINT CBN_EDITUPDATE = 6;
constexpr UINT CBN_DROPDOWN = 7;
constexpr UINT CBN_CLOSEUP = 8;
constexpr UINT CBN_SELENDOK = 9;
constexpr UINT CBN_SELENDCANCEL = 10;
constexpr UINT EN_SETFOCUS = 0x0100;
constexpr UINT EN_KILLFOCUS = 0x0200;
constexpr UINT EN_CHANGE = 0x0300;
constexpr UINT EN_UPDATE = 0x0400;
constexpr UINT EN_MAXTEXT = 0x0501;
