#include "molview/molecule_drawing.h"

#include "platform/afx/gdi_objects.h"

void DrawMoleculeCircles(CDC& dc, std::span<const AtomCircle> circles) {
  CPen outline;
  outline.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&outline);
  for (const AtomCircle& circle : circles) {
    CBrush fill;
    fill.CreateSolidBrush(RGB(circle.red, circle.green, circle.blue));
    CBrush* oldBrush = dc.SelectObject(&fill);
    dc.Ellipse(circle.left, circle.top, circle.right, circle.bottom);
    dc.SelectObject(oldBrush);
  }
  dc.MoveTo(0, kViewAreaBottom);
  dc.LineTo(kViewAreaRight, kViewAreaBottom);
  dc.LineTo(kViewAreaRight, 0);
  dc.SelectObject(oldPen);
}
