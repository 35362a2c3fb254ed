/*
 * Painting helpers shared by controls: a colour request sent to the parent that falls back to
 * default processing, a font selection that falls back to the system font, and a two-colour
 * one-pixel frame drawn as four filled strips.
 */
#include "platform/dialogs/control_paint.h"

#include "platform/core/api.h"
#include "platform/gdi/gdi.h"

namespace {

void Fill(HDC dc, const RECT& rect, int color_index) { FillRect(dc, &rect, GetSysColorBrush(color_index)); }

}  // namespace

HBRUSH RequestControlColors(HWND control, HDC dc, UINT kind) {
  // kind is an offset from WM_CTLCOLORMSGBOX within the WM_CTLCOLOR* series.
  UINT message = WM_CTLCOLORMSGBOX + kind;
  HWND parent = GetParent(control);
  LRESULT answer = 0;
  if (parent) answer = SendMessage(parent, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
  // A zero answer, or having no parent, counts as unhandled and takes the control's default
  // processing.
  if (!answer) answer = DefWindowProc(control, message, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control));
  return ResolveBrush(reinterpret_cast<HBRUSH>(answer));
}

void SelectControlFont(HDC dc, HFONT font) {
  SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
}

void DrawEdgeLines(HDC dc, const RECT& rect, int top_left_color, int bottom_right_color) {
  Fill(dc, {rect.left, rect.top, rect.right, rect.top + 1}, top_left_color);
  Fill(dc, {rect.left, rect.top, rect.left + 1, rect.bottom}, top_left_color);
  // Bottom and right strips are drawn last and overwrite two corners: with rect {0,0,10,5}, pixels
  // (9,0) and (0,4) get bottom_right_color.
  Fill(dc, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, bottom_right_color);
  Fill(dc, {rect.right - 1, rect.top, rect.right, rect.bottom}, bottom_right_color);
}
