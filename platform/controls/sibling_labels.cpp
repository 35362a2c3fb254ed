#include "platform/controls/sibling_labels.h"

#include "base/cp1252.h"
#include "platform/controls/static.h"
#include "platform/core/api.h"
#include "platform/gdi/gdi.h"

namespace {

bool IsTextLabel(HWND window) {
  if (!EqualsIgnoreCase1252(GetClassNameOf(window), "static")) return false;
  const DWORD style = static_cast<DWORD>(GetWindowLong(window, GWL_STYLE));
  const DWORD type = style & SS_TYPEMASK;
  const bool text = type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE ||
                    type == SS_LEFTNOWORDWRAP;
  return text && (style & WS_VISIBLE) && GetWindowTextLength(window) > 0;
}

}  // namespace

void ExcludeSiblingLabels(HWND control, HDC dc) {
  HWND parent = GetParent(control);
  if (!parent || IsTextLabel(control)) return;
  RECT own;
  GetWindowRect(control, &own);
  for (HWND sibling = GetWindow(parent, GW_CHILD); sibling; sibling = GetWindow(sibling, GW_HWNDNEXT)) {
    if (sibling == control || !IsTextLabel(sibling)) continue;
    RECT label;
    RECT overlap;
    GetWindowRect(sibling, &label);
    if (!IntersectRect(&overlap, &own, &label)) continue;
    POINT corners[2] = {{overlap.left, overlap.top}, {overlap.right, overlap.bottom}};
    ScreenToClient(control, &corners[0]);
    ScreenToClient(control, &corners[1]);
    ExcludeClipRect(dc, corners[0].x, corners[0].y, corners[1].x, corners[1].y);
  }
}
