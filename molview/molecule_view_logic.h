// The molecule viewer's picture as a plain model: rotation of the stored coordinates, the atoms as circles in
// depth order, and the limits of the zoom and atom-size buttons.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "molview/pdb_reader_logic.h"
#include "molview/viewer_params_logic.h"

// The drawing area in client pixels, the view centre and the rotation per pixel of mouse movement.
inline constexpr int kViewAreaRight = 430;
inline constexpr int kViewAreaBottom = 428;
inline constexpr int kViewCentre = 200;
inline constexpr float kRadiansPerPixel = 0.02f;

// Turns every atom in place, first in the x-z plane by rotationY, then in the y-z plane by rotationX, and
// sets both angles to 0, so that each drag step turns the molecule once.
void RotateMolecule(MoleculeData& molecule);

struct AtomCircle {
  int left, top, right, bottom;  // the bounding box of the filled circle
  std::uint8_t red, green, blue;
};

// The kept atoms from the farthest (smallest z) to the nearest, each a circle of its element's colour around
// (200 + x*s, 200 + y*s), s = viewScale, with radius 1 as a point or the element's radius * s * sizeFactor.
// Coordinates are truncated toward zero; atoms that land beyond any sensible pixel range are left out.
std::vector<AtomCircle> MoleculeCircles(const MoleculeData& molecule, std::span<const ViewerElement> elements,
                                        float sizeFactor, bool asPoints);

// The size buttons: each returns the new value, or the old one when the step would pass its limit.
float ZoomedIn(float scale, float baseScale);   // x1.5 while below 10 x base
float ZoomedOut(float scale, float baseScale);  // x2/3 while above 0.1 x base
float LargerAtoms(float factor);                // x1.1 while below 3
float SmallerAtoms(float factor);               // /1.1 while above 0.3
