// The viewer's element table from its parameter file, the rotation, the circles in depth order and the
// limits of the size buttons; the shipped parameter file and sample molecules.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chemcore/element_tables.h"
#include "molview/molecule_view_logic.h"
#include "molview/pdb_reader_logic.h"
#include "molview/viewer_params_logic.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* kParams =
    "\\\ncomment\n2\ncomment\n1\ncomment\n1\nfolder\nmy\\pdbs\\\x01tail\n\\\n\\\n"
    "X\n0\n0.5\n1\n1\n128\n128\n300\nUnknown\nUkjent\n\\\n"
    "He\n2\n0.3\n1\n1\n-5\n255\n255\nHelium\nHelium\n\\\n"
    "Fe\n26\n1.25\n1\n1\n224\n102\n51\nIron\nJern med et langt navn\n\\\n";

TEST(ViewerParams, ReadsTheEntriesBeforeTheClosingSeparator) {
  TempDir dir;
  const auto path = dir.Write("mwpara.dat", kParams);
  const ViewerParams english = LoadViewerParams(path, 44);
  ASSERT_EQ(english.elements.size(), 3u);
  EXPECT_EQ(english.pdbFolder, "my\\pdbs\\");
  EXPECT_EQ(english.elements[1].symbol, "He");
  EXPECT_EQ(english.elements[2].atomicNumber, 26);
  EXPECT_FLOAT_EQ(english.elements[2].radii[0], 2.5f);  // times radius factor 1
  EXPECT_EQ(english.elements[0].blue, 255);             // colours kept to 0-255
  EXPECT_EQ(english.elements[1].red, 0);
  EXPECT_EQ(english.elements[2].name, "Iron");
  const ViewerParams norwegian = LoadViewerParams(path, 47);
  EXPECT_EQ(norwegian.elements[2].name, "");  // 15 characters or more: no name
  EXPECT_EQ(norwegian.elements[0].name, "Ukjent");
  EXPECT_EQ(LoadViewerParams(path, 1).elements[0].name, "");

  // Without the closing separator the last entry is not counted; an absent file gives nothing.
  std::string open = kParams;
  open.resize(open.size() - 2);
  EXPECT_EQ(LoadViewerParams(dir.Write("open.dat", open), 44).elements.size(), 2u);
  EXPECT_TRUE(LoadViewerParams(dir.path() / "absent.dat", 44).elements.empty());
}

TEST(ViewerModel, RotationTurnsXzThenYzAndIsAppliedOnce) {
  MoleculeData molecule;
  molecule.atoms = {{1, 0, 0, 0}, {0, 1, 0, 0}};
  molecule.rotationY = 0.02f * -50;  // a 50-pixel drag to the right
  RotateMolecule(molecule);
  EXPECT_NEAR(molecule.atoms[0].x, 0.5403, 1e-4);
  EXPECT_NEAR(molecule.atoms[0].y, 0, 1e-6);
  EXPECT_NEAR(molecule.atoms[0].z, -0.8415, 1e-4);
  EXPECT_EQ(molecule.rotationY, 0);
  molecule.rotationX = 0.5f;
  RotateMolecule(molecule);
  EXPECT_NEAR(molecule.atoms[1].y, std::cos(0.5), 1e-6);
  EXPECT_NEAR(molecule.atoms[1].z, std::sin(0.5), 1e-6);
}

TEST(ViewerModel, CirclesFromFarthestToNearest) {
  std::vector<ViewerElement> elements(2);
  elements[1].radii = {0.5f, 0, 0};
  elements[1].red = 200;
  MoleculeData molecule;
  molecule.viewScale = 20;
  molecule.atoms = {{1, -1, 3, 1}, {-1.26f, 2, -4, 1}, {0, 0, 0, 5}};
  const auto circles = MoleculeCircles(molecule, elements, 2.0f, false);
  ASSERT_EQ(circles.size(), 3u);
  // Nearest last; positions truncated toward zero; radius 0.5 * 20 * 2 = 20.
  EXPECT_EQ(circles[0].left, static_cast<int>(200 - 25.2 - 20));
  EXPECT_EQ(circles[0].bottom, 200 + 40 + 20);
  EXPECT_EQ(circles[2].left, 200 + 20 - 20);
  EXPECT_EQ(circles[2].red, 200);
  // An element index without an entry: radius 0, black.
  EXPECT_EQ(circles[1].left, circles[1].right);
  EXPECT_EQ(circles[1].red, 0);
  // Points while dragging.
  const auto points = MoleculeCircles(molecule, elements, 2.0f, true);
  EXPECT_EQ(points[2].right - points[2].left, 2);
  // Pixels beyond any window are left out instead of overflowing.
  molecule.atoms = {{1e30f, 0, 0, 1}};
  EXPECT_TRUE(MoleculeCircles(molecule, elements, 1.0f, false).empty());
}

TEST(ViewerModel, SizeButtonsStopAtTheirLimits) {
  float scale = 20;
  std::vector<float> zoomed;
  for (int i = 0; i < 7; ++i) zoomed.push_back(scale = ZoomedIn(scale, 20));
  const std::vector<float> expected{30, 45, 67.5f, 101.25f, 151.875f, 151.875f, 151.875f};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(zoomed[i], expected[i], 1e-3);
  for (int i = 0; i < 20; ++i) scale = ZoomedOut(scale, 20);
  EXPECT_GT(scale, 2.0f);
  EXPECT_LT(scale * 2 / 3, 2.0f);

  float factor = 1;
  for (int i = 0; i < 12; ++i) factor = SmallerAtoms(factor);
  EXPECT_NEAR(factor, 0.3186, 1e-4);
  EXPECT_EQ(SmallerAtoms(factor), factor);
  factor = 1;
  for (int i = 0; i < 11; ++i) factor = LargerAtoms(factor);
  EXPECT_NEAR(factor, 2.8531, 1e-4);
  EXPECT_EQ(LargerAtoms(factor), factor);
}

TEST(ShippedViewerData, EveryElementHasAnEntryAndEverySampleAtomFindsOne) {
  const ViewerParams params = LoadViewerParams(SourceDir() / "dats" / "mwpara.dat", 47);
  ASSERT_EQ(params.elements.size(), 104u);
  EXPECT_EQ(params.pdbFolder, "dats\\pdb\\");
  for (std::size_t z = 1; z <= 103; ++z) {
    EXPECT_EQ(params.elements[z].symbol, ElementTable[z - 1].symbol) << z;
    EXPECT_GT(params.elements[z].radii[0], 0) << z;
    EXPECT_FALSE(params.elements[z].name.empty()) << z;
  }
  for (const char* sample : {"water", "ethanol", "benzene", "caffeine", "peptide"}) {
    MoleculeData molecule;
    const auto path = SourceDir() / "dats" / "pdb" / (std::string(sample) + ".pdb");
    ReadPdbFile(path.string(), "V", params.elements, molecule);
    EXPECT_GT(molecule.atomRecordCount, 2) << sample;
    EXPECT_EQ(molecule.elementCounts[0], 0) << sample;
    EXPECT_FALSE(molecule.infoText.empty()) << sample;
  }
}

}  // namespace
