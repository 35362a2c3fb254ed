/*
 * Draws each button kind into a given DC from its style, text and state word. PaintButton selects
 * the button's font, then picks a painter by kind. Push, check, radio and group box painters draw
 * with system colours after RequestControlColors; owner-drawn buttons are drawn by the parent
 * through WM_DRAWITEM. ButtonCaptionArea gives the text rectangle that each painter uses.
 * RedrawButtonState is the path for state changes: it invalidates ordinary kinds so WM_PAINT
 * repaints them, but paints owner-drawn ones at once with the given action.
 */
#include "platform/controls/button_paint.h"

#include "platform/controls/button_state.h"
#include "platform/dialogs/control_paint.h"
#include "platform/dialogs/owner_draw.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kBoxSize = 13;
constexpr int kBoxTextGap = 4;
constexpr int kGroupTextIndent = 8;

DWORD StyleOf(HWND button) { return static_cast<DWORD>(GetWindowLong(button, GWL_STYLE)); }

void Fill(HDC dc, const RECT& rect, int color_index) { FillRect(dc, &rect, GetSysColorBrush(color_index)); }

// Shrinks every side; for example, (0,0,75,23) by 2 gives (2,2,73,21).
RECT Inset(RECT rect, int by) {
  InflateRect(&rect, -by, -by);
  return rect;
}

// The check box or radio circle, vertically centred at the side the style names.
RECT CheckBoxRect(HWND button) {
  RECT client;
  GetClientRect(button, &client);
  // A client height of 20 gives top (20-13)/2 = 3; a client shorter than the box gives a negative
  // top.
  int top = client.top + (client.bottom - client.top - kBoxSize) / 2;
  // BS_LEFTTEXT puts the box at the right edge, with the text on its left.
  int left = (StyleOf(button) & BS_LEFTTEXT) ? client.right - kBoxSize : client.left;
  return {left, top, left + kBoxSize, top + kBoxSize};
}

UINT HorizontalFormat(DWORD style, UINT fallback) {
  // BS_CENTER covers both alignment bits, so the masked value is BS_LEFT, BS_RIGHT, both (centre),
  // or neither, which keeps the kind's fallback.
  switch (style & BS_CENTER) {
    case BS_LEFT: return DT_LEFT;
    case BS_RIGHT: return DT_RIGHT;
    case BS_CENTER: return DT_CENTER;
    default: return fallback;
  }
}

// Draws the caption in `area` with the DC's colours; returns the rectangle the text covers.
RECT DrawCaption(HWND button, HDC dc, RECT area, UINT horizontal) {
  std::string text = GetWindowTextString(button);
  DWORD style = StyleOf(button);
  UINT format = horizontal | ((style & BS_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
  RECT measured = area;
  // The DT_CALCRECT pass only measures; its height centres wrapped text, since DT_VCENTER works
  // only with DT_SINGLELINE.
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &measured, format | DT_CALCRECT);
  int height = measured.bottom - measured.top;
  if (style & BS_MULTILINE) {
    int top = area.top + (area.bottom - area.top - height) / 2;
    area = {area.left, top, area.right, top + height};
  }
  // Disabled buttons override whatever text colour the caller set.
  if (!IsWindowEnabled(button)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &area, format);
  int width = measured.right - measured.left;
  // The returned box comes from the measurement; for example, an area 10..110 with text 40 wide
  // under DT_CENTER gives left 10+(100-40)/2 = 40.
  int left = horizontal == DT_CENTER ? area.left + (area.right - area.left - width) / 2
             : horizontal == DT_RIGHT ? area.right - width
                                      : area.left;
  int top = area.top + (area.bottom - area.top - height) / 2;
  return {left, top, left + width, top + height};
}

void PaintPushButton(HWND button, HDC dc, UINT state, bool default_look) {
  RequestControlColors(button, dc, CTLCOLOR_BTN);
  RECT rect;
  GetClientRect(button, &rect);
  // The default button gets an extra dark outline, and everything inside moves in one pixel.
  if (default_look) {
    DrawEdgeLines(dc, rect, COLOR_3DDKSHADOW, COLOR_3DDKSHADOW);
    rect = Inset(rect, 1);
  }
  bool pushed = state & BST_PUSHED;
  // Pushed is a single shadow frame with the face inset by 1; raised is two framed lines with the
  // face inset by 2.
  if (pushed) {
    DrawEdgeLines(dc, rect, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
    Fill(dc, Inset(rect, 1), COLOR_BTNFACE);
  } else {
    DrawEdgeLines(dc, rect, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
    DrawEdgeLines(dc, Inset(rect, 1), COLOR_3DLIGHT, COLOR_BTNSHADOW);
    Fill(dc, Inset(rect, 2), COLOR_BTNFACE);
  }
  SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  SetBkMode(dc, TRANSPARENT);
  RECT text_area = ButtonCaptionArea(button);
  // The caption shifts one pixel right and down while pushed.
  if (pushed) OffsetRect(&text_area, 1, 1);
  DrawCaption(button, dc, text_area, HorizontalFormat(StyleOf(button), DT_CENTER));
  if (state & BST_FOCUS) {
    // Either way the focus rectangle sits 4 pixels inside the client edge: 3 inside the default
    // button's already inset rectangle, 4 otherwise.
    RECT focus = Inset(rect, default_look ? 3 : 4);
    DrawFocusRect(dc, &focus);
  }
}

// The check mark: a 7-pixel wide tick, three pixels thick.
void DrawTick(HDC dc, int left, int top, COLORREF color) {
  HPEN pen = CreatePen(PS_SOLID, 1, color);
  HGDIOBJ old = SelectObject(dc, pen);
  for (int row = 0; row < 3; ++row) {
    // Each row goes down two pixels over two columns, then up five over five columns; the three
    // rows stack one pixel apart.
    MoveToEx(dc, left, top + 2 + row, nullptr);
    LineTo(dc, left + 2, top + 4 + row);
    LineTo(dc, left + 7, top - 1 + row);
  }
  // The old pen is selected back before the new one is deleted.
  SelectObject(dc, old);
  DeleteObject(pen);
}

void DrawCheckBox(HDC dc, const RECT& box, UINT state, bool enabled) {
  DrawEdgeLines(dc, box, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
  DrawEdgeLines(dc, Inset(box, 1), COLOR_3DDKSHADOW, COLOR_3DLIGHT);
  // Pressed, indeterminate or disabled boxes get the button-face fill instead of the window
  // colour.
  bool grey = (state & (BST_PUSHED | BST_INDETERMINATE)) || !enabled;
  Fill(dc, Inset(box, 2), grey ? COLOR_BTNFACE : COLOR_WINDOW);
  if (state & kButtonCheckMask) {
    // Indeterminate and disabled boxes draw the tick in the shadow colour, so it looks dimmed.
    bool dim = (state & BST_INDETERMINATE) || !enabled;
    DrawTick(dc, box.left + 3, box.top + 4, GetSysColor(dim ? COLOR_BTNSHADOW : COLOR_WINDOWTEXT));
  }
}

void DrawRadio(HDC dc, const RECT& box, UINT state, bool enabled) {
  HPEN pen = CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, GetSysColorBrush((state & BST_PUSHED) || !enabled ? COLOR_BTNFACE : COLOR_WINDOW));
  Ellipse(dc, box.left, box.top, box.right - 1, box.bottom - 1);
  // Only BST_CHECKED shows the 5-pixel dot, so an indeterminate radio looks empty; the dot is
  // drawn with no outline.
  if (state & BST_CHECKED) {
    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetSysColorBrush(enabled ? COLOR_WINDOWTEXT : COLOR_BTNSHADOW));
    Ellipse(dc, box.left + 4, box.top + 4, box.left + 9, box.top + 9);
  }
  // Both original objects are restored before the pen is deleted; the system brushes are not
  // deleted.
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
}

void PaintCheckOrRadio(HWND button, HDC dc, UINT state, bool radio) {
  // A null brush leaves the background undrawn.
  HBRUSH brush = RequestControlColors(button, dc, CTLCOLOR_STATIC);
  RECT client;
  GetClientRect(button, &client);
  if (brush) FillRect(dc, &client, brush);
  RECT box = CheckBoxRect(button);
  bool enabled = IsWindowEnabled(button);
  if (radio) {
    DrawRadio(dc, box, state, enabled);
  } else {
    DrawCheckBox(dc, box, state, enabled);
  }
  RECT text = DrawCaption(button, dc, ButtonCaptionArea(button), HorizontalFormat(StyleOf(button), DT_LEFT));
  // Focus surrounds the measured caption, grown by a pixel and clipped to the client; an empty
  // caption measures empty and gets no focus mark.
  if ((state & BST_FOCUS) && !IsRectEmpty(&text)) {
    InflateRect(&text, 1, 1);
    IntersectRect(&text, &text, &client);
    DrawFocusRect(dc, &text);
  }
}

// An etched frame whose top runs through the middle of the caption; the inside is left alone.
void PaintGroupBox(HWND button, HDC dc) {
  RequestControlColors(button, dc, CTLCOLOR_STATIC);
  RECT client;
  GetClientRect(button, &client);
  std::string text = GetWindowTextString(button);
  RECT caption = ButtonCaptionArea(button);
  // An empty caption is measured as one space, so the frame still sits half a text line down.
  DrawText(dc, text.empty() ? " " : text.c_str(), text.empty() ? 1 : static_cast<int>(text.size()), &caption,
           DT_SINGLELINE | DT_CALCRECT);
  // A caption 16 high puts the top line at 8, through the middle of the text.
  int frame_top = (caption.bottom - caption.top) / 2;
  // The clip change is bracketed by SaveDC and RestoreDC so the caption cut-out doesn't clip the
  // caption drawn afterwards.
  int saved = SaveDC(dc);
  // The caption widened by 2 pixels on each side is clipped out, leaving a gap in the top line.
  if (!text.empty()) ExcludeClipRect(dc, caption.left - 2, caption.top, caption.right + 2, caption.bottom);
  // A highlight frame offset one pixel down-right under the shadow frame gives the etched look.
  DrawEdgeLines(dc, {client.left + 1, frame_top + 1, client.right, client.bottom}, COLOR_BTNHIGHLIGHT, COLOR_BTNHIGHLIGHT);
  DrawEdgeLines(dc, {client.left, frame_top, client.right - 1, client.bottom - 1}, COLOR_BTNSHADOW, COLOR_BTNSHADOW);
  RestoreDC(dc, saved);
  if (text.empty()) return;
  if (!IsWindowEnabled(button)) SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  DrawText(dc, text.c_str(), static_cast<int>(text.size()), &caption, DT_SINGLELINE | DT_LEFT);
}

void PaintOwnerDrawn(HWND button, HDC dc, UINT action) {
  RequestControlColors(button, dc, CTLCOLOR_BTN);
  UINT state = ButtonState(button);
  DRAWITEMSTRUCT item;
  item.CtlType = ODT_BUTTON;
  item.CtlID = static_cast<UINT>(GetDlgCtrlID(button));
  item.itemAction = action;
  // Pushed maps to ODS_SELECTED and focus to ODS_FOCUS; check bits are not passed on.
  item.itemState = ((state & BST_PUSHED) ? ODS_SELECTED : 0) | ((state & BST_FOCUS) ? ODS_FOCUS : 0) |
                   (IsWindowEnabled(button) ? 0 : ODS_DISABLED);
  item.hwndItem = button;
  item.hDC = dc;
  GetClientRect(button, &item.rcItem);
  SendMessage(GetParent(button), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

}  // namespace

RECT ButtonCaptionArea(HWND button) {
  RECT client;
  GetClientRect(button, &client);
  DWORD kind = ButtonKind(button);
  // Group box text starts kGroupTextIndent in, at the top, whatever the alignment style.
  if (kind == BS_GROUPBOX) return {kGroupTextIndent, 0, client.right, client.bottom};
  if (IsRadioKind(kind) || IsCheckKind(kind)) {
    RECT box = CheckBoxRect(button);
    RECT area = client;
    if (StyleOf(button) & BS_LEFTTEXT) {
      // The text takes the side away from the box, kBoxTextGap off; for example, a box at 0..13
      // starts the text at 17.
      area.right = box.left - kBoxTextGap;
    } else {
      area.left = box.right + kBoxTextGap;
    }
    return area;
  }
  // Push buttons inset by 2, or by 3 for the default button, whose outline is one pixel thicker.
  return Inset(client, kind == BS_DEFPUSHBUTTON ? 3 : 2);
}

void PaintButton(HWND button, HDC dc) {
  // The font is selected first, so every painter gets it, including the parent's owner-draw code.
  SelectControlFont(dc, ButtonFont(button));
  DWORD kind = ButtonKind(button);
  UINT state = ButtonState(button);
  if (kind == BS_OWNERDRAW) {
    PaintOwnerDrawn(button, dc, ODA_DRAWENTIRE);
  } else if (kind == BS_GROUPBOX) {
    PaintGroupBox(button, dc);
  } else if (IsRadioKind(kind) || IsCheckKind(kind)) {
    PaintCheckOrRadio(button, dc, state, IsRadioKind(kind));
  } else {
    PaintPushButton(button, dc, state, kind == BS_DEFPUSHBUTTON);
  }
}

void RedrawButtonState(HWND button, UINT owner_draw_action) {
  // Hidden buttons are not redrawn.
  if (!IsWindowVisible(button)) return;
  // Ordinary kinds repaint in full on WM_PAINT, so `owner_draw_action` matters only for
  // owner-drawn buttons, which are drawn now on a client DC.
  if (ButtonKind(button) != BS_OWNERDRAW) {
    InvalidateRect(button, nullptr, FALSE);
    return;
  }
  HDC dc = GetDC(button);
  SelectControlFont(dc, ButtonFont(button));
  PaintOwnerDrawn(button, dc, owner_draw_action);
  ReleaseDC(button, dc);
}
