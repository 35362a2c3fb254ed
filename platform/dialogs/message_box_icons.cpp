#include "platform/dialogs/message_box_icons.h"

#include "platform/dialogs/message_box.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr int kSize = 32;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(224, 0, 0);
constexpr COLORREF kDarkRed = RGB(128, 0, 0);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kNavy = RGB(0, 0, 128);

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  RECT rect{left, top, right, bottom};
  FillRect(dc, &rect, brush);
  DeleteObject(brush);
}

void Disc(HDC dc, int left, int top, int right, int bottom, COLORREF fill, COLORREF outline) {
  HPEN pen = CreatePen(PS_SOLID, 1, outline);
  HBRUSH brush = CreateSolidBrush(fill);
  HGDIOBJ old_pen = SelectObject(dc, pen);
  HGDIOBJ old_brush = SelectObject(dc, brush);
  Ellipse(dc, left, top, right, bottom);
  SelectObject(dc, old_pen);
  SelectObject(dc, old_brush);
  DeleteObject(pen);
  DeleteObject(brush);
}

void Line(HDC dc, int width, COLORREF color, POINT from, POINT to) {
  HPEN pen = CreatePen(PS_SOLID, width, color);
  HGDIOBJ old = SelectObject(dc, pen);
  MoveToEx(dc, from.x, from.y, nullptr);
  LineTo(dc, to.x, to.y);
  SelectObject(dc, old);
  DeleteObject(pen);
}

void Stop(HDC dc, int x, int y) {
  Disc(dc, x + 1, y + 1, x + kSize - 1, y + kSize - 1, kRed, kDarkRed);
  Line(dc, 3, kWhite, {x + 10, y + 10}, {x + 22, y + 22});
  Line(dc, 3, kWhite, {x + 22, y + 10}, {x + 10, y + 22});
}

// A yellow warning triangle, filled row by row, with a black "!".
void Exclamation(HDC dc, int x, int y) {
  for (int row = 0; row < 28; ++row) {
    int half = row / 2 + 1;
    Fill(dc, x + 16 - half, y + 2 + row, x + 16 + half, y + 3 + row, kYellow);
  }
  POINT outline[] = {{x + 16, y + 1}, {x + 1, y + 30}, {x + 31, y + 30}, {x + 16, y + 1}};
  HGDIOBJ old = SelectObject(dc, GetStockObject(BLACK_PEN));
  Polyline(dc, outline, 4);
  SelectObject(dc, old);
  Fill(dc, x + 15, y + 10, x + 18, y + 22, kBlack);
  Fill(dc, x + 15, y + 24, x + 18, y + 27, kBlack);
}

void Information(HDC dc, int x, int y) {
  Disc(dc, x + 1, y + 1, x + kSize - 1, y + kSize - 1, kWhite, kNavy);
  Fill(dc, x + 14, y + 7, x + 18, y + 11, kBlue);
  Fill(dc, x + 14, y + 13, x + 18, y + 25, kBlue);
  Fill(dc, x + 12, y + 13, x + 14, y + 15, kBlue);
  Fill(dc, x + 12, y + 23, x + 20, y + 25, kBlue);
}

// A white disc with a blue "?" made of strokes.
void Question(HDC dc, int x, int y) {
  Disc(dc, x + 1, y + 1, x + kSize - 1, y + kSize - 1, kWhite, kNavy);
  Line(dc, 3, kBlue, {x + 11, y + 11}, {x + 13, y + 8});
  Line(dc, 3, kBlue, {x + 13, y + 8}, {x + 19, y + 8});
  Line(dc, 3, kBlue, {x + 19, y + 8}, {x + 21, y + 11});
  Line(dc, 3, kBlue, {x + 21, y + 11}, {x + 16, y + 17});
  Line(dc, 3, kBlue, {x + 16, y + 17}, {x + 16, y + 20});
  Fill(dc, x + 15, y + 23, x + 18, y + 26, kBlue);
}

}  // namespace

void DrawMessageBoxIcon(HDC dc, int left, int top, UINT icon) {
  switch (icon & MB_ICONMASK) {
    case MB_ICONHAND: Stop(dc, left, top); break;
    case MB_ICONEXCLAMATION: Exclamation(dc, left, top); break;
    case MB_ICONINFORMATION: Information(dc, left, top); break;
    case MB_ICONQUESTION: Question(dc, left, top); break;
    default: break;
  }
}
