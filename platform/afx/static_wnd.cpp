/*
 * Registers the static control class, then creates one as a child window.
 */
#include "platform/afx/static_wnd.h"

BOOL CStatic::Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  RegisterStaticClass();
  return CWnd::Create("Static", text, style | WS_CHILD, rect, parent, id);
}
