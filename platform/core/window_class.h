// Window classes: a name, a window procedure and defaults shared by the windows created from it.
#pragma once

#include <string>

#include "platform/core/handles.h"
#include "platform/types.h"

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);

struct WNDCLASS {
  UINT style = 0;
  WNDPROC lpfnWndProc = nullptr;
  int cbClsExtra = 0;
  // Bytes of per-window storage, read and written in LONG_PTR steps with Get/SetWindowLongPtr.
  int cbWndExtra = 0;
  HINSTANCE hInstance = nullptr;
  HICON hIcon = nullptr;
  HCURSOR hCursor = nullptr;
  // A brush, or a system colour index + 1 cast to HBRUSH.
  HBRUSH hbrBackground = nullptr;
  const char* lpszMenuName = nullptr;
  const char* lpszClassName = nullptr;
};

// Class names compare without regard to case. Registering a name twice fails (returns 0).
ATOM RegisterClass(const WNDCLASS* window_class);
BOOL UnregisterClass(const char* class_name, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, const char* class_name, WNDCLASS* window_class);
int GetClassName(HWND window, char* buffer, int size);
std::string GetClassNameOf(HWND window);

constexpr int GCLP_HBRBACKGROUND = -10;
constexpr int GCLP_HCURSOR = -12;
constexpr int GCLP_HICON = -14;
constexpr int GCLP_WNDPROC = -24;
constexpr int GCL_STYLE = -26;
LONG_PTR GetClassLongPtr(HWND window, int index);
LONG_PTR SetClassLongPtr(HWND window, int index, LONG_PTR value);
DWORD GetClassLong(HWND window, int index);
