/*
 * Registers four window classes and builds a small GUI from them: a frame whose child button posts
 * WM_COMMAND to its parent, which then opens a modal dialog holding a one-line edit. The edit
 * keeps its typed text as its own window text. Enter prints that text as UTF-8 to stdout and
 * destroys the dialog, after which the frame is enabled and activated again. RegisterSmokeClasses
 * must run before CreateSmokeFrame, since every CreateWindow here names one of these classes.
 * Destroying the frame posts WM_QUIT with code 0.
 */
#include "tools/x11-smoke/smoke_windows.h"

#include <cstdio>
#include <string>

#include "base/cp1252.h"
#include "platform/core/api.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kOpenCommand = 100;
constexpr DWORD kFrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;

// Turns a system colour index into a class background brush by adding 1, the Win32 convention for
// hbrBackground; for example, COLOR_WINDOW (5) becomes brush value 6.
HBRUSH SystemBrush(int index) { return reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(index + 1)); }

void Register(const char* name, WNDPROC proc, HBRUSH background, const char* cursor) {
  WNDCLASS window_class;
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = proc;
  // The null instance loads the cursor from the system set.
  window_class.hCursor = LoadCursor(nullptr, cursor);
  window_class.hbrBackground = background;
  window_class.lpszClassName = name;
  RegisterClass(&window_class);
}

// Draws a one-pixel black frame around the client area and the window's text over the class
// background. The rect shrinks by 4 px on each side so the text clears the frame, and the sunken
// edit left-aligns where the button centres.
void PaintLabel(HWND window, bool sunken) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  RECT rect;
  GetClientRect(window, &rect);
  FrameRect(dc, &rect, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  std::string text = GetWindowTextString(window);
  InflateRect(&rect, -4, 0);
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &rect,
           DT_SINGLELINE | DT_VCENTER | (sunken ? DT_LEFT : DT_CENTER));
  EndPaint(window, &paint);
}

LRESULT ButtonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: PaintLabel(window, false); return 0;
    case WM_LBUTTONUP:
      // Sends the button's control ID, taken from the HMENU given at creation, as the command.
      // Because it is posted, RunDialog's loop starts after this handler has returned.
      PostMessage(GetParent(window), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID(window)), 0);
      return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

// One line of typed text; only the edit itself is redrawn as it grows.
LRESULT EditProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: PaintLabel(window, true); return 0;
    // Each character rebuilds the text from the window text. Backspace drops the last byte if
    // there is one, codes below 0x20 are ignored, and any other code is appended as one CP1252
    // byte.
    case WM_CHAR: {
      std::string text = GetWindowTextString(window);
      auto character = static_cast<unsigned char>(wParam);
      if (character == '\r') {
        // The flush lets a reader of stdout see the line before the dialog closes.
        std::printf("typed: %s\n", Cp1252ToUtf8(text).c_str());
        std::fflush(stdout);
        // Destroying the dialog ends RunDialog's loop, since IsWindow(dialog) then turns false.
        DestroyWindow(GetParent(window));
        return 0;
      }
      if (character == '\b' && !text.empty()) {
        text.pop_back();
      } else if (character >= 0x20) {
        text += static_cast<char>(character);
      }
      SetWindowText(window, text.c_str());
      // Erasing the background makes removed characters disappear.
      InvalidateRect(window, nullptr, TRUE);
      return 0;
    }
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

LRESULT DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Whenever the dialog is activated, the edit (control ID 1) takes focus, so typing reaches
  // EditProc without a click.
  if (message == WM_ACTIVATE && LOWORD(wParam) != WA_INACTIVE) {
    SetFocus(GetDlgItem(window, 1));
    return 0;
  }
  return DefWindowProc(window, message, wParam, lParam);
}

// Modal: the frame is disabled while the dialog's own loop runs.
void RunDialog(HWND frame) {
  RECT frame_rect;
  GetWindowRect(frame, &frame_rect);
  HWND dialog = CreateWindow("SmokeDialog", kSmokeDialogTitle, kDialogStyle, frame_rect.left + 40,
                             frame_rect.top + 60, 320, 100, frame, nullptr, nullptr, nullptr);
  CreateWindow("SmokeEdit", "", WS_CHILD | WS_VISIBLE, 20, 30, 280, 28, dialog, reinterpret_cast<HMENU>(1), nullptr,
               nullptr);
  // Disabling the frame is what makes the dialog modal: the frame gets no input while the loop
  // below runs.
  EnableWindow(frame, FALSE);
  ShowWindow(dialog, SW_SHOW);
  MSG msg;
  while (IsWindow(dialog) && GetMessage(&msg, nullptr, 0, 0)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
  // A WM_QUIT taken from the queue here is posted again with its exit code, so the outer loop
  // stops too.
  if (msg.message == WM_QUIT) PostQuitMessage(static_cast<int>(msg.wParam));
  EnableWindow(frame, TRUE);
  SetActiveWindow(frame);
}

LRESULT FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CREATE:
      CreateWindow("SmokeButton", "Open dialog", WS_CHILD | WS_VISIBLE, 20, 20, 140, 32, window,
                   reinterpret_cast<HMENU>(kOpenCommand), nullptr, nullptr);
      return 0;
    case WM_COMMAND:
      // The low word holds the control ID that ButtonProc posted.
      if (LOWORD(wParam) == kOpenCommand) RunDialog(window);
      return 0;
    case WM_DESTROY: PostQuitMessage(0); return 0;
    default: return DefWindowProc(window, message, wParam, lParam);
  }
}

}  // namespace

void RegisterSmokeClasses() {
  Register("SmokeFrame", &FrameProc, SystemBrush(COLOR_3DFACE), IDC_ARROW);
  Register("SmokeDialog", &DialogProc, SystemBrush(COLOR_3DFACE), IDC_ARROW);
  Register("SmokeButton", &ButtonProc, SystemBrush(COLOR_3DFACE), IDC_ARROW);
  Register("SmokeEdit", &EditProc, SystemBrush(COLOR_WINDOW), IDC_IBEAM);
}

HWND CreateSmokeFrame() {
  return CreateWindow("SmokeFrame", kSmokeFrameTitle, kFrameStyle | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                      nullptr, nullptr);
}
