// Small faces for tool buttons (24 x 20) and the ternary-plot decoration.
#include "tools/bitmap_gen/pictures.h"
#include "tools/bitmap_gen/ternary.h"

namespace {

constexpr Colour kLine{40, 40, 40};

}  // namespace

void DrawPrinterFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr int x = 4;
  constexpr int y = 2;
  // Sheet waiting at the back.
  canvas.FillRect(x + 4, y, 8, 7, palette::kWhite);
  canvas.FrameRect(x + 4, y, 8, 7, kLine);
  // Body.
  canvas.FillRect(x, y + 6, 16, 7, {150, 150, 155});
  canvas.FillRect(x + 1, y + 7, 14, 1, {215, 215, 220});
  canvas.FrameRect(x, y + 6, 16, 7, kLine);
  canvas.FillRect(x + 12, y + 9, 2, 1, {40, 200, 60});
  // Printed page coming out at the front.
  canvas.FillRect(x + 3, y + 11, 10, 5, palette::kWhite);
  canvas.FrameRect(x + 3, y + 11, 10, 5, kLine);
  canvas.FillRect(x + 5, y + 13, 6, 1, {120, 120, 130});
}

void DrawOpenFolderFace(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  constexpr Colour kBack{215, 165, 45};
  constexpr Colour kFront{250, 215, 90};
  constexpr Colour kEdge{120, 80, 10};
  constexpr int x = 4;
  constexpr int y = 2;
  // Back of the folder with its tab.
  canvas.FillRect(x, y + 2, 6, 2, kBack);
  canvas.FrameRect(x, y + 1, 6, 3, kEdge);
  canvas.FillRect(x, y + 3, 13, 12, kBack);
  canvas.FrameRect(x, y + 3, 13, 13, kEdge);
  // A document inside.
  canvas.FillRect(x + 3, y + 5, 9, 7, palette::kWhite);
  canvas.FrameRect(x + 3, y + 5, 9, 7, {90, 90, 100});
  canvas.FillRect(x + 5, y + 7, 5, 1, {130, 130, 150});
  canvas.FillRect(x + 5, y + 9, 5, 1, {130, 130, 150});
  // Front flap swung open.
  const std::initializer_list<Point> flap = {{x + 3.5, y + 8.5}, {x + 16.5, y + 8.5}, {x + 13, y + 15.5},
                                             {x + 0.5, y + 15.5}};
  canvas.FillPolygon(flap, kFront);
  canvas.OutlinePolygon(flap, 1, kEdge);
}

void DrawTernaryDecoration(Canvas& canvas) {
  canvas.Clear(palette::kFace);
  DrawTernaryDiagram(canvas, {31.5, 2.5}, 54);
}
