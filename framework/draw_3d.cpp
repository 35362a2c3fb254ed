#include "framework/draw_3d.h"

#include <span>

#include "framework/bitmap_drawing.h"
#include "platform/gdi/gdi.h"

namespace {

enum PenIndex { kBlack, kShadow, kWhite, kLight, kPenCount };

// A coordinate of the frame: `offset` after its left (top) edge, or before its exclusive right (bottom) edge.
struct Coord {
  bool from_far;
  int offset;
};
constexpr Coord Near(int offset) { return {false, offset}; }
constexpr Coord Far(int offset) { return {true, offset}; }

// From the start point up to, not including, the end point.
struct FrameLine {
  PenIndex pen;
  Coord x0, y0, x1, y1;
};

constexpr FrameLine kOuterFrame[] = {
    {kBlack, Near(1), Near(0), Far(1), Near(0)},
    {kBlack, Near(1), Far(1), Far(1), Far(1)},
    {kBlack, Near(0), Near(1), Near(0), Far(1)},
    {kBlack, Far(1), Near(1), Far(1), Far(1)},
};

constexpr FrameLine kRaisedEdges[] = {
    {kWhite, Near(1), Near(1), Far(2), Near(1)},  {kWhite, Near(1), Near(2), Near(1), Far(2)},
    {kWhite, Near(2), Near(2), Far(3), Near(2)},  {kWhite, Near(2), Near(3), Near(2), Far(3)},
    {kShadow, Far(2), Far(2), Near(0), Far(2)},   {kShadow, Far(2), Far(3), Far(2), Near(0)},
    {kShadow, Far(3), Far(3), Near(1), Far(3)},   {kShadow, Far(3), Far(4), Far(3), Near(1)},
};

constexpr FrameLine kPressedEdges[] = {
    {kBlack, Near(1), Near(1), Far(1), Near(1)},  {kBlack, Near(1), Near(2), Near(1), Far(1)},
    {kBlack, Far(2), Far(2), Near(0), Far(2)},    {kBlack, Far(2), Far(3), Far(2), Near(0)},
    {kShadow, Near(2), Near(2), Far(2), Near(2)}, {kShadow, Near(2), Near(3), Near(2), Far(2)},
    {kLight, Near(3), Near(3), Far(2), Near(3)},  {kLight, Near(3), Near(4), Near(3), Far(2)},
};

// Each frame edge is 3 pixels wide around the face.
constexpr int kFrame = 3;
constexpr COLORREF kFaceGrey = RGB(192, 192, 192);

int Resolve(Coord c, int near_edge, int far_edge) { return c.from_far ? far_edge - c.offset : near_edge + c.offset; }

void DrawLines(HDC dc, std::span<const FrameLine> lines, const RECT& frame, const HPEN (&pens)[kPenCount]) {
  for (const FrameLine& line : lines) {
    SelectObject(dc, pens[line.pen]);
    MoveToEx(dc, Resolve(line.x0, frame.left, frame.right), Resolve(line.y0, frame.top, frame.bottom), nullptr);
    LineTo(dc, Resolve(line.x1, frame.left, frame.right), Resolve(line.y1, frame.top, frame.bottom));
  }
}

// Every second pixel light grey, rows alternating, so the face looks checkered.
void DitherFace(HDC dc, const RECT& face) {
  for (int y = face.top; y < face.bottom; ++y)
    for (int x = face.left + (y % 2 != 0 ? 0 : 1); x < face.right; x += 2) SetPixel(dc, x, y, kFaceGrey);
}

}  // namespace

int Draw3dBorder(HDC dc, int left, int top, int width, int height, BOOL pressed) {
  const RECT frame{left, top, left + width + 2 * kFrame, top + height + 2 * kFrame};
  const bool colour_device = GetDeviceCaps(dc, NUMCOLORS) > 2;
  const HPEN pens[kPenCount] = {
      CreatePen(PS_SOLID, 1, RGB(0, 0, 0)),
      CreatePen(PS_SOLID, 1, colour_device ? RGB(127, 127, 127) : RGB(255, 255, 255)),
      CreatePen(PS_SOLID, 1, RGB(255, 255, 255)),
      CreatePen(PS_SOLID, 1, colour_device ? kFaceGrey : RGB(255, 255, 255)),
  };
  HGDIOBJ previous = SelectObject(dc, pens[kBlack]);
  DrawLines(dc, kOuterFrame, frame, pens);
  DrawLines(dc, pressed ? std::span<const FrameLine>(kPressedEdges) : std::span<const FrameLine>(kRaisedEdges), frame,
            pens);
  SelectObject(dc, previous);
  for (HPEN pen : pens) DeleteObject(pen);
  return 1;
}

int Draw3dButton(const DRAWITEMSTRUCT* item, std::string_view face_bitmap, int draw_mode) {
  if (item->CtlType != ODT_BUTTON || !(item->itemAction & (ODA_DRAWENTIRE | ODA_SELECT))) return 0;
  const bool pressed = (item->itemState & ODS_SELECTED) != 0;
  const bool disabled = (item->itemState & ODS_DISABLED) != 0;
  const RECT& r = item->rcItem;
  const int inset = pressed ? kFrame + 1 : kFrame;
  const int width = r.right - r.left - 2 * kFrame;
  const int height = r.bottom - r.top - 2 * kFrame;
  const RECT face{r.left + inset, r.top + inset, r.left + inset + width, r.top + inset + height};
  HDC dc = item->hDC;

  if (face_bitmap.empty()) {
    HGDIOBJ previous = SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    PatBlt(dc, face.left, face.top, width, height, PATCOPY);
    SelectObject(dc, previous);
  } else if (!DrawBitmap(dc, face_bitmap, face.left, face.top, width, height, SRCCOPY, draw_mode)) {
    return 0;
  }
  if (disabled) DitherFace(dc, face);
  return Draw3dBorder(dc, r.left, r.top, width, height, pressed);
}
