// Fuzzes the PDB reader and the viewer's model: any file must give at most 2501 kept atoms, texts within
// their limits, a finite scale above 0 at which every kept atom is drawn (also once turned), and circles that
// convert to pixels without overflow.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "molview/molecule_view_logic.h"
#include "molview/pdb_reader_logic.h"
#include "tools/fuzz/fuzz_support.h"

namespace {

std::vector<ViewerElement> Elements() {
  std::vector<ViewerElement> elements;
  for (const char* symbol : {"X", "H", "C", "N", "O", "Fe"}) {
    ViewerElement element;
    element.symbol = symbol;
    element.radii = {0.7f, 0.7f, 1.5f};
    element.name = symbol;
    elements.push_back(element);
  }
  return elements;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<ViewerElement> elements = Elements();
  static const std::string path = (MakeFuzzFolder("pdb", ".") / "input.pdb").string();
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return 0;
  std::fwrite(data, 1, size, file);
  std::fclose(file);

  MoleculeData molecule;
  ReadPdbFile(path, "VIEWER", elements, molecule);
  if (molecule.atoms.size() > static_cast<std::size_t>(kMaxKeptAtoms) ||
      molecule.atomRecordCount < static_cast<int>(molecule.atoms.size()) || molecule.infoText.size() >= 1000 ||
      !std::isfinite(molecule.viewScale) || !(molecule.viewScale > 0))
    __builtin_trap();
  molecule.rotationY = 0.3f;
  molecule.rotationX = -0.7f;
  RotateMolecule(molecule);
  if (MoleculeCircles(molecule, elements, 1.0f, false).size() != molecule.atoms.size()) __builtin_trap();
  molecule.viewScale = ZoomedIn(molecule.viewScale, molecule.baseViewScale);
  MoleculeCircles(molecule, elements, 2.9f, false);
  return 0;
}
