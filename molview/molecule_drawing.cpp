#include "molview/molecule_drawing.h"

#include <map>
#include <memory>
#include <utility>

#include "molview/colour_contrast_logic.h"
#include "platform/afx/gdi_objects.h"

namespace {

// A circle narrower than this would be all outline (a protein at its opening scale): it is drawn in its
// colour alone, unless that colour would hardly show on the background.
constexpr int kLeastOutlinedDiameter = 6;
// The viewer's background: the dialog's white brush.
constexpr RgbColour kBackground{255, 255, 255};
// The least contrast a small shape needs against its background to be seen (the 3:1 asked of graphical
// objects on screens). Carbon's grey (3.2) just passes; hydrogen, sulfur and the pale lanthanides do not.
constexpr double kLeastVisibleContrast = 3.0;

bool PaleOnBackground(const AtomCircle& circle) {
  return ContrastRatio({circle.red, circle.green, circle.blue}, kBackground) < kLeastVisibleContrast;
}

}  // namespace

void DrawMoleculeCircles(CDC& dc, std::span<const AtomCircle> circles) {
  CPen outline;
  outline.CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
  CPen* oldPen = dc.SelectObject(&outline);
  CBrush* oldBrush = nullptr;
  // A frame has thousands of circles in a few element colours: one brush and one small circles' pen per colour
  // (none for a pale one, which keeps the outline).
  std::map<COLORREF, std::pair<std::unique_ptr<CBrush>, std::unique_ptr<CPen>>> tools;
  for (const AtomCircle& circle : circles) {
    const COLORREF colour = RGB(circle.red, circle.green, circle.blue);
    auto& [fill, plain] = tools[colour];
    if (!fill) {
      fill = std::make_unique<CBrush>(colour);
      if (!PaleOnBackground(circle)) plain = std::make_unique<CPen>(PS_SOLID, 1, colour);
    }
    CBrush* previous = dc.SelectObject(fill.get());
    if (!oldBrush) oldBrush = previous;
    const bool small = circle.right - circle.left < kLeastOutlinedDiameter;
    dc.SelectObject(small && plain ? plain.get() : &outline);
    dc.Ellipse(circle.left, circle.top, circle.right, circle.bottom);
  }
  dc.SelectObject(&outline);
  if (oldBrush) dc.SelectObject(oldBrush);
  dc.MoveTo(0, kViewAreaBottom);
  dc.LineTo(kViewAreaRight, kViewAreaBottom);
  dc.LineTo(kViewAreaRight, 0);
  dc.SelectObject(oldPen);
}
