// CStatic: the class-library object of a "Static" control.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/controls/static.h"

class CStatic : public CWnd {
 public:
  BOOL Create(const char* text, DWORD style, const RECT& rect, CWnd* parent, UINT id = 0xFFFF);
  using CWnd::Create;
};
