// Creating and destroying windows; the window tree; per-window values.
#pragma once

#include <string>
#include <vector>

#include "platform/core/window_class.h"

struct CREATESTRUCT {
  void* lpCreateParams = nullptr;
  HINSTANCE hInstance = nullptr;
  HMENU hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  const char* lpszName = nullptr;
  const char* lpszClass = nullptr;
  DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

constexpr int CW_USEDEFAULT = static_cast<int>(0x80000000);

// A child (WS_CHILD) gets `parent` as parent and `menu` as its id; any other window is top-level, owned by the
// top-level ancestor of `parent`, and `menu` is its menu bar. WM_NCCREATE, WM_NCCALCSIZE and WM_CREATE arrive
// inside the call (FALSE or -1 fail the creation: null); then WM_SIZE and WM_MOVE; WS_VISIBLE shows it last.
HWND CreateWindowEx(DWORD ex_style, const char* class_name, const char* window_name, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
HWND CreateWindow(const char* class_name, const char* window_name, DWORD style, int x, int y, int width,
                  int height, HWND parent, HMENU menu, HINSTANCE instance, void* param);
// Hides the window (moving activation away), destroys the windows it owns, sends WM_DESTROY to it and then to
// its children depth-first, WM_NCDESTROY to the children and last to it. Its handle is then dead for good.
BOOL DestroyWindow(HWND window);
BOOL IsWindow(HWND window);

// Children: the parent. Top-level windows: the owner of a popup, else null.
HWND GetParent(HWND window);
HWND SetParent(HWND child, HWND new_parent);
constexpr UINT GA_PARENT = 1;
constexpr UINT GA_ROOT = 2;
constexpr UINT GA_ROOTOWNER = 3;
HWND GetAncestor(HWND window, UINT flags);
BOOL IsChild(HWND parent, HWND window);

constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;
// Siblings in z-order, first created on top; hidden windows included.
HWND GetWindow(HWND window, UINT relation);
HWND GetTopWindow(HWND window);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND window);
// Top-level windows, topmost first.
std::vector<HWND> TopLevelWindows();
std::vector<HWND> ChildWindows(HWND parent);

// Negative indexes name the values below; 0, 8, 16... the class's extra window bytes.
constexpr int GWLP_WNDPROC = -4;
constexpr int GWLP_HINSTANCE = -6;
constexpr int GWLP_HWNDPARENT = -8;
constexpr int GWLP_ID = -12;
constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;
LONG_PTR GetWindowLongPtr(HWND window, int index);
// GWLP_WNDPROC subclasses: returns the procedure it replaces, for CallWindowProc.
LONG_PTR SetWindowLongPtr(HWND window, int index, LONG_PTR value);
LONG GetWindowLong(HWND window, int index);
LONG SetWindowLong(HWND window, int index, LONG value);

HMENU GetMenu(HWND window);
BOOL SetMenu(HWND window, HMENU menu);

// Hooks for the class library: `created` runs for every new window before its first message, `destroyed`
// after its WM_NCDESTROY, when the handle is already dead.
void SetWindowCreationHook(void (*created)(HWND window));
void SetWindowDestroyedHook(void (*destroyed)(HWND window));

// Destroys every window and forgets every class (tests and the end of a driver run).
void ResetWindowSystem();
