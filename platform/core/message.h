// Sending, posting and retrieving messages; the message loop's building blocks.
#pragma once

#include <functional>

#include "platform/core/window_class.h"

struct MSG {
  HWND hwnd = nullptr;
  UINT message = 0;
  WPARAM wParam = 0;
  LPARAM lParam = 0;
  DWORD time = 0;
  POINT pt;
};

// Calls the window procedure at once, inside this call, nested as deep as handlers go. 0 for a dead handle.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND window, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Queues a message for the loop; a null window makes a thread message (MSG::hwnd null).
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
// WM_QUIT(exit code) is retrieved once the queue holds nothing else.
void PostQuitMessage(int exit_code);

// Waits for the next message, painting included. FALSE when it is WM_QUIT: a nested loop that meets it ends and
// posts it again (PostQuitMessage(msg.wParam)) so the outer loops end too.
BOOL GetMessage(MSG* msg, HWND window, UINT first, UINT last);
constexpr UINT PM_NOREMOVE = 0;
constexpr UINT PM_REMOVE = 1;
BOOL PeekMessage(MSG* msg, HWND window, UINT first, UINT last, UINT remove);
// A key-down carrying a character posts WM_CHAR (WM_SYSCHAR with Alt) right behind it.
BOOL TranslateMessage(const MSG* msg);
LRESULT DispatchMessage(const MSG* msg);
DWORD GetMessageTime();
DWORD GetMessagePos();
// Blocks until a message arrives (returns at once when one is queued).
BOOL WaitMessage();

// The same name gives the same id for the whole run, in WM_REGISTERED_FIRST..WM_REGISTERED_LAST; 0 for an empty
// name. Safe during static initialisation.
UINT RegisterWindowMessage(const char* name);

// Called by every loop whenever its queue is empty and no paint is due, right before it waits.
void SetIdleHook(std::function<void()> hook);
