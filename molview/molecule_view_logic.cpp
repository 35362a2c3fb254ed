#include "molview/molecule_view_logic.h"

#include <cmath>

#include "chemcore/sort_by_key.h"

namespace {

// Pixel positions beyond this are off any window; keeping them out keeps the integer conversion, and the
// window offset added to it, defined. A circle round the whole picture may reach far beyond the window: the
// painter cuts it to what can be seen, so it stays in the picture at any zoom.
constexpr double kPixelLimit = 1.0e9;

}  // namespace

void RotateMolecule(MoleculeData& molecule) {
  const float cosY = std::cos(molecule.rotationY), sinY = std::sin(molecule.rotationY);
  const float cosX = std::cos(molecule.rotationX), sinX = std::sin(molecule.rotationX);
  for (MoleculeAtom& atom : molecule.atoms) {
    const float x = atom.x * cosY - atom.z * sinY;
    const float z = atom.x * sinY + atom.z * cosY;
    atom.x = x;
    atom.z = z;
    const float y = atom.y * cosX - atom.z * sinX;
    atom.z = atom.y * sinX + atom.z * cosX;
    atom.y = y;
  }
  molecule.rotationY = molecule.rotationX = 0;
}

std::vector<AtomCircle> MoleculeCircles(const MoleculeData& molecule, std::span<const ViewerElement> elements,
                                        float sizeFactor, bool asPoints) {
  const int count = static_cast<int>(molecule.atoms.size());
  std::vector<float> depths(molecule.atoms.size());
  std::vector<int> order(molecule.atoms.size());
  for (int i = 0; i < count; ++i) {
    depths[static_cast<std::size_t>(i)] = molecule.atoms[static_cast<std::size_t>(i)].z;
    order[static_cast<std::size_t>(i)] = i;
  }
  SortByKey(depths, order, 0, count - 1);

  std::vector<AtomCircle> circles;
  circles.reserve(molecule.atoms.size());
  const double scale = molecule.viewScale;
  for (const int index : order) {
    const MoleculeAtom& atom = molecule.atoms[static_cast<std::size_t>(index)];
    const auto element = static_cast<std::size_t>(atom.element);
    const ViewerElement* look = element < elements.size() ? &elements[element] : nullptr;
    const double radius = asPoints ? 1.0 : (look ? look->radii[0] : 0.0f) * scale * sizeFactor;
    const double x = kViewCentre + atom.x * scale, y = kViewCentre + atom.y * scale;
    const double box[4]{x - radius, y - radius, x + radius, y + radius};
    bool drawable = true;
    for (const double edge : box) drawable = drawable && std::isfinite(edge) && std::fabs(edge) < kPixelLimit;
    if (!drawable) continue;
    circles.push_back({static_cast<int>(box[0]), static_cast<int>(box[1]), static_cast<int>(box[2]),
                       static_cast<int>(box[3]), look ? look->red : std::uint8_t{0},
                       look ? look->green : std::uint8_t{0}, look ? look->blue : std::uint8_t{0}});
  }
  return circles;
}

float ZoomedIn(float scale, float baseScale) { return scale * 1.5f < 10 * baseScale ? scale * 1.5f : scale; }
float ZoomedOut(float scale, float baseScale) { return scale * 2 / 3 > 0.1f * baseScale ? scale * 2 / 3 : scale; }
float LargerAtoms(float factor) { return factor * 1.1f < 3 ? factor * 1.1f : factor; }
float SmallerAtoms(float factor) { return factor / 1.1f > 0.3f ? factor / 1.1f : factor; }
