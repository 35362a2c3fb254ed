#include "molview/molecule_drawing.h"

#include "platform/afx/gdi_objects.h"

namespace {

// A circle narrower than this would be all outline (a protein at its opening scale): it is drawn in its
// colour alone, unless that colour would vanish on the white background.
constexpr int kLeastOutlinedDiameter = 6;
// A colour whose every component is above this is near white (hydrogen, helium, scandium): alone, it
// would not show on the white background.
constexpr int kNearWhite = 210;

bool NearWhite(const AtomCircle& circle) {
  return circle.red > kNearWhite && circle.green > kNearWhite && circle.blue > kNearWhite;
}

}  // namespace

void DrawMoleculeCircles(CDC& dc, std::span<const AtomCircle> circles) {
  CPen outline;
  outline.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&outline);
  for (const AtomCircle& circle : circles) {
    const COLORREF colour = RGB(circle.red, circle.green, circle.blue);
    CBrush fill;
    fill.CreateSolidBrush(colour);
    CBrush* oldBrush = dc.SelectObject(&fill);
    CPen plain;
    const bool outlined = circle.right - circle.left >= kLeastOutlinedDiameter || NearWhite(circle);
    if (!outlined) {
      plain.CreatePen(PS_SOLID, 1, colour);
      dc.SelectObject(&plain);
    }
    dc.Ellipse(circle.left, circle.top, circle.right, circle.bottom);
    if (!outlined) dc.SelectObject(&outline);
    dc.SelectObject(oldBrush);
  }
  dc.MoveTo(0, kViewAreaBottom);
  dc.LineTo(kViewAreaRight, kViewAreaBottom);
  dc.LineTo(kViewAreaRight, 0);
  dc.SelectObject(oldPen);
}
