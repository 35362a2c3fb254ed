// Message maps: static tables of {message, notification code, first id, last id, handler}, each naming its
// base class's map. A message is looked up in the object's own map first, then in its bases' maps.
//
//   class CMyWnd : public CWnd { ... DECLARE_MESSAGE_MAP() };
//
//   BEGIN_MESSAGE_MAP(CMyWnd, CWnd)
//     ON_WM_PAINT()
//     ON_BN_CLICKED(105, OnButton105)
//     ON_COMMAND_RANGE(4000, 4057, OnMenuCommand)
//     ON_REGISTERED_MESSAGE(PrivateMessageId, OnPrivateMessage)
//   END_MESSAGE_MAP()
#pragma once

#include "platform/core/messages.h"
#include "platform/types.h"

class CCmdTarget;
// Calls one handler with the message's arguments unpacked; `id` is the command id for WM_COMMAND entries.
using AfxHandler = LRESULT (*)(CCmdTarget* target, WPARAM wParam, LPARAM lParam, UINT id);

struct AFX_MSGMAP_ENTRY {
  UINT message;  // WM_COMMAND for commands and control notifications; 0 ends the table
  UINT code;     // notification code of WM_COMMAND entries
  UINT first_id;
  UINT last_id;
  const UINT* registered;  // RegisterWindowMessage ids are read when a message arrives
  AfxHandler handler;
};

struct AFX_MSGMAP {
  const AFX_MSGMAP* (*base)();
  const AFX_MSGMAP_ENTRY* entries;
};

// Any WM_CTLCOLOR kind: one entry serves them all.
constexpr UINT AFX_WM_CTLCOLOR = 0x013F;

const AFX_MSGMAP_ENTRY* AfxFindMessageEntry(const AFX_MSGMAP* map, UINT message);
const AFX_MSGMAP_ENTRY* AfxFindCommandEntry(const AFX_MSGMAP* map, UINT id, UINT code);

#define DECLARE_MESSAGE_MAP()                                    \
 protected:                                                      \
  static const AFX_MSGMAP* GetThisMessageMap();                  \
  const AFX_MSGMAP* GetMessageMap() const override;              \
                                                                 \
 private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                          \
  const AFX_MSGMAP* theClass::GetMessageMap() const { return GetThisMessageMap(); }     \
  const AFX_MSGMAP* theClass::GetThisMessageMap() {                                     \
    using ThisClass = theClass;                                                         \
    using TheBaseClass = baseClass;                                                     \
    static const AFX_MSGMAP_ENTRY entries[] = {
#define END_MESSAGE_MAP()                                                    \
  {0, 0, 0, 0, nullptr, nullptr}};                                           \
  static const AFX_MSGMAP map = {&TheBaseClass::GetThisMessageMap, entries}; \
  return &map;                                                               \
  }

#define AFX_ENTRY(message, cracker, member) {message, 0, 0, 0, nullptr, &cracker<&ThisClass::member>},

// Window messages, each to the handler of the usual name and signature.
#define ON_WM_CREATE() AFX_ENTRY(WM_CREATE, AfxCallCreate, OnCreate)
#define ON_WM_DESTROY() AFX_ENTRY(WM_DESTROY, AfxCallVoid, OnDestroy)
#define ON_WM_NCDESTROY() AFX_ENTRY(WM_NCDESTROY, AfxCallVoid, OnNcDestroy)
#define ON_WM_CLOSE() AFX_ENTRY(WM_CLOSE, AfxCallVoid, OnClose)
#define ON_WM_PAINT() AFX_ENTRY(WM_PAINT, AfxCallVoid, OnPaint)
#define ON_WM_NCPAINT() AFX_ENTRY(WM_NCPAINT, AfxCallVoid, OnNcPaint)
#define ON_WM_ERASEBKGND() AFX_ENTRY(WM_ERASEBKGND, AfxCallDc, OnEraseBkgnd)
#define ON_WM_SETFOCUS() AFX_ENTRY(WM_SETFOCUS, AfxCallWnd, OnSetFocus)
#define ON_WM_KILLFOCUS() AFX_ENTRY(WM_KILLFOCUS, AfxCallWnd, OnKillFocus)
#define ON_WM_CAPTURECHANGED() AFX_ENTRY(WM_CAPTURECHANGED, AfxCallLparamWnd, OnCaptureChanged)
#define ON_WM_ACTIVATE() AFX_ENTRY(WM_ACTIVATE, AfxCallActivate, OnActivate)
#define ON_WM_NCACTIVATE() AFX_ENTRY(WM_NCACTIVATE, AfxCallBool, OnNcActivate)
#define ON_WM_MOUSEACTIVATE() AFX_ENTRY(WM_MOUSEACTIVATE, AfxCallMouseActivate, OnMouseActivate)
#define ON_WM_SETCURSOR() AFX_ENTRY(WM_SETCURSOR, AfxCallSetCursor, OnSetCursor)
#define ON_WM_CTLCOLOR() AFX_ENTRY(AFX_WM_CTLCOLOR, AfxCallCtlColor, OnCtlColor)
#define ON_WM_DRAWITEM() AFX_ENTRY(WM_DRAWITEM, AfxCallIdStruct, OnDrawItem)
#define ON_WM_MEASUREITEM() AFX_ENTRY(WM_MEASUREITEM, AfxCallIdStruct, OnMeasureItem)
#define ON_WM_SIZE() AFX_ENTRY(WM_SIZE, AfxCallSize, OnSize)
#define ON_WM_MOVE() AFX_ENTRY(WM_MOVE, AfxCallMove, OnMove)
#define ON_WM_SHOWWINDOW() AFX_ENTRY(WM_SHOWWINDOW, AfxCallShowWindow, OnShowWindow)
#define ON_WM_ENABLE() AFX_ENTRY(WM_ENABLE, AfxCallBool, OnEnable)
#define ON_WM_SYSCOMMAND() AFX_ENTRY(WM_SYSCOMMAND, AfxCallSysCommand, OnSysCommand)
#define ON_WM_GETDLGCODE() AFX_ENTRY(WM_GETDLGCODE, AfxCallUint, OnGetDlgCode)
#define ON_WM_MOUSEMOVE() AFX_ENTRY(WM_MOUSEMOVE, AfxCallMouse, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_ENTRY(WM_LBUTTONDOWN, AfxCallMouse, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_ENTRY(WM_LBUTTONUP, AfxCallMouse, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_ENTRY(WM_LBUTTONDBLCLK, AfxCallMouse, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_ENTRY(WM_RBUTTONDOWN, AfxCallMouse, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_ENTRY(WM_RBUTTONUP, AfxCallMouse, OnRButtonUp)
#define ON_WM_KEYDOWN() AFX_ENTRY(WM_KEYDOWN, AfxCallKey, OnKeyDown)
#define ON_WM_KEYUP() AFX_ENTRY(WM_KEYUP, AfxCallKey, OnKeyUp)
#define ON_WM_CHAR() AFX_ENTRY(WM_CHAR, AfxCallKey, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_ENTRY(WM_SYSKEYDOWN, AfxCallKey, OnSysKeyDown)

// Any message to LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, member) {message, 0, 0, 0, nullptr, &AfxCallMessage<&ThisClass::member>},
#define ON_REGISTERED_MESSAGE(idVariable, member) {0, 0, 0, 0, &idVariable, &AfxCallMessage<&ThisClass::member>},

// Commands (menus, and buttons: BN_CLICKED is code 0) to void handler(), ranges to void handler(UINT id).
#define ON_COMMAND(id, member) {WM_COMMAND, 0, id, id, nullptr, &AfxCallVoid<&ThisClass::member>},
#define ON_COMMAND_RANGE(first, last, member) \
  {WM_COMMAND, 0, first, last, nullptr, &AfxCallId<&ThisClass::member>},
#define ON_CONTROL(code, id, member) {WM_COMMAND, code, id, id, nullptr, &AfxCallVoid<&ThisClass::member>},
#define ON_CONTROL_RANGE(code, first, last, member) \
  {WM_COMMAND, code, first, last, nullptr, &AfxCallId<&ThisClass::member>},
#define ON_BN_CLICKED(id, member) ON_CONTROL(BN_CLICKED, id, member)
#define ON_BN_DOUBLECLICKED(id, member) ON_CONTROL(BN_DOUBLECLICKED, id, member)
#define ON_EN_SETFOCUS(id, member) ON_CONTROL(EN_SETFOCUS, id, member)
#define ON_EN_KILLFOCUS(id, member) ON_CONTROL(EN_KILLFOCUS, id, member)
#define ON_EN_CHANGE(id, member) ON_CONTROL(EN_CHANGE, id, member)
#define ON_LBN_SELCHANGE(id, member) ON_CONTROL(LBN_SELCHANGE, id, member)
#define ON_LBN_DBLCLK(id, member) ON_CONTROL(LBN_DBLCLK, id, member)
#define ON_CBN_SELCHANGE(id, member) ON_CONTROL(CBN_SELCHANGE, id, member)
#define ON_CBN_SETFOCUS(id, member) ON_CONTROL(CBN_SETFOCUS, id, member)
#define ON_CBN_KILLFOCUS(id, member) ON_CONTROL(CBN_KILLFOCUS, id, member)
#define ON_CBN_DROPDOWN(id, member) ON_CONTROL(CBN_DROPDOWN, id, member)
#define ON_CBN_EDITCHANGE(id, member) ON_CONTROL(CBN_EDITCHANGE, id, member)
