#include "molview/molecule_drawing.h"

#include <map>
#include <memory>
#include <utility>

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
  CBrush* oldBrush = nullptr;
  // A frame has thousands of circles in a few element colours: one brush and one pen per colour.
  std::map<COLORREF, std::pair<std::unique_ptr<CBrush>, std::unique_ptr<CPen>>> tools;
  for (const AtomCircle& circle : circles) {
    const COLORREF colour = RGB(circle.red, circle.green, circle.blue);
    auto& [fill, plain] = tools[colour];
    if (!fill) {
      fill = std::make_unique<CBrush>(colour);
      plain = std::make_unique<CPen>(PS_SOLID, 1, colour);
    }
    CBrush* previous = dc.SelectObject(fill.get());
    if (!oldBrush) oldBrush = previous;
    const bool outlined = circle.right - circle.left >= kLeastOutlinedDiameter || NearWhite(circle);
    dc.SelectObject(outlined ? &outline : plain.get());
    dc.Ellipse(circle.left, circle.top, circle.right, circle.bottom);
  }
  dc.SelectObject(&outline);
  if (oldBrush) dc.SelectObject(oldBrush);
  dc.MoveTo(0, kViewAreaBottom);
  dc.LineTo(kViewAreaRight, kViewAreaBottom);
  dc.LineTo(kViewAreaRight, 0);
  dc.SelectObject(oldPen);
}
