/*
 * Derives a window's role and its _MOTIF_WM_HINTS from Win32-style style bits; RoleOf decides how
 * the backend creates the X window, MotifHintsFor what the manager may draw and allow.
 */
#include "platform/x11/window_role.h"

#include "platform/core/styles.h"

namespace {

constexpr unsigned long kMotifFunctions = 1, kMotifDecorations = 2;
constexpr unsigned long kFunctionResize = 2, kFunctionMove = 4, kFunctionMinimize = 8, kFunctionMaximize = 16,
                        kFunctionClose = 32;
constexpr unsigned long kDecorBorder = 2, kDecorResizeHandle = 4, kDecorTitle = 8, kDecorMenu = 16,
                        kDecorMinimize = 32, kDecorMaximize = 64;

}  // namespace

WindowRole RoleOf(DWORD style, DWORD ex_style, bool owned) {
  WindowRole role;
  bool popup = style & WS_POPUP;
  // WS_CAPTION spans more than one bit, and a title bar needs all of them set.
  bool title_bar = (style & WS_CAPTION) == WS_CAPTION;
  bool tracking = ex_style & (WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE);
  // A popup that is a tool or no-activate window, or lacks a title bar, is left unmanaged, and
  // only the tool or no-activate kind grabs the pointer. Any other popup, and any owned window,
  // becomes a dialog; the rest stay main.
  if (popup && (tracking || !title_bar)) {
    role.kind = WindowRole::Kind::kPopup;
    role.grabs_pointer = tracking;
  } else if (owned || popup) {
    role.kind = WindowRole::Kind::kDialog;
  }
  role.fixed_size = !(style & WS_THICKFRAME);
  role.minimize_box = (style & WS_SYSMENU) && (style & WS_MINIMIZEBOX);
  role.close_box = style & WS_SYSMENU;
  role.topmost = ex_style & WS_EX_TOPMOST;
  return role;
}

MotifHints MotifHintsFor(DWORD style) {
  MotifHints hints;
  hints.flags = kMotifFunctions | kMotifDecorations;
  // Every managed window can be moved and has a border; close, minimize and maximize come only
  // with WS_SYSMENU, the same rule RoleOf uses for minimize_box.
  hints.functions = kFunctionMove;
  hints.decorations = kDecorBorder;
  if ((style & WS_CAPTION) == WS_CAPTION) hints.decorations |= kDecorTitle;
  if (style & WS_SYSMENU) {
    hints.functions |= kFunctionClose;
    hints.decorations |= kDecorMenu;
    if (style & WS_MINIMIZEBOX) {
      hints.functions |= kFunctionMinimize;
      hints.decorations |= kDecorMinimize;
    }
    if (style & WS_MAXIMIZEBOX) {
      hints.functions |= kFunctionMaximize;
      hints.decorations |= kDecorMaximize;
    }
  }
  if (style & WS_THICKFRAME) {
    hints.functions |= kFunctionResize;
    hints.decorations |= kDecorResizeHandle;
  }
  return hints;
}
