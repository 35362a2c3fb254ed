// "BLDPrivateMessage": the one registered window message through which the framework's windows talk to each
// other. Always sent, never posted: wParam carries the code, lParam the data. A window without a handler
// answers 0, which every sender takes as no answer.
#pragma once

#include "platform/core/message.h"

class CWnd;

// Registered during static initialisation.
extern const UINT PrivateMessageId;

enum PrivateMessageCode : WPARAM {
  kPaintNotice = 1,   // to every child while the parent paints; lParam: the parent's PAINTSTRUCT*
  kColorRequest = 2,  // to a control being coloured; lParam: its HDC; answer: the brush, or 0
  kGetPane = 3,       // to the main frame; lParam low 16 bits: a PanePosition; answer: the CWnd* there, or 0
  kSetPane = 4,       // to the main frame; lParam: PaneRegistration*; answer 0
};

// Pane positions of the main frame.
enum PanePosition : UINT {
  kPaneClient = 0,
  kPaneLeft = 0x1400,
  kPaneTop = 0x2800,
  kPaneRight = 0x4100,
  kPaneBottom = 0x8200,
};

// A window (or none, to unregister) for one pane position.
struct PaneRegistration {
  CWnd* window;
  UINT position;
};

inline LRESULT SendPrivateMessage(HWND window, PrivateMessageCode code, LPARAM data) {
  return SendMessage(window, PrivateMessageId, code, data);
}
