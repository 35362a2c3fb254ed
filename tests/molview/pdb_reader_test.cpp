// The PDB reader on real-world record shapes: coordinates, element symbols, info lines, the atom limit,
// the scale and centring, captions, and damaged or hostile files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/numbers.h"
#include "molview/molecule_view_logic.h"
#include "molview/pdb_file_lines_logic.h"
#include "molview/pdb_reader_logic.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<ViewerElement> FixtureElements() {
  std::vector<ViewerElement> elements;
  for (const char* symbol : {"X", "H", "C", "N", "O", "S", "Fe", "Hg"}) {
    ViewerElement element;
    element.symbol = symbol;
    element.name = std::string(symbol) + "-name";
    element.radii = {0.5f, 0.5f, 0.5f};
    elements.push_back(element);
  }
  return elements;
}

// An atom record with the name in columns 13-16, coordinates right-aligned in columns 31-54 and, when given,
// the element in columns 77-78.
std::string AtomLine(const char* record, const char* name, double x, double y, double z, const char* element = "") {
  char line[128];
  std::snprintf(line, sizeof line, "%-6s%5d %-4s %3s A%4d    %8.3f%8.3f%8.3f%6.2f%6.2f          %2s", record, 1, name,
                "MOL", 1, x, y, z, 1.0, 0.0, element);
  std::string text(line);
  if (*element == '\0') text.resize(66);
  return text;
}

class PdbReaderTest : public ::testing::Test {
 protected:
  MoleculeData Read(const std::string& content, const std::string& name = "m.pdb") {
    const auto path = dir_.Write(name, content);
    MoleculeData molecule;
    ReadPdbFile(path.string(), "VIEWER", elements_, molecule);
    return molecule;
  }
  int Count(const MoleculeData& molecule, const char* symbol) {
    for (std::size_t i = 0; i < elements_.size(); ++i)
      if (elements_[i].symbol == symbol) return molecule.elementCounts[i];
    return -1;
  }

  TempDir dir_;
  std::vector<ViewerElement> elements_ = FixtureElements();
};

TEST(AtomElementSymbol, ColumnsOfTheAtomNameAndTheElementField) {
  const struct {
    const char* name;
    const char* element;
    const char* symbol;
  } cases[] = {
      {"FE  ", "", "Fe"},   {" CA ", "", "C"},   {"1HB ", "", "H"},    {"HG12", "", "Hg"}, {"HG12", " H", "H"},
      {"CA  ", "CA", "Ca"}, {" CA ", " C", "C"}, {"FE  ", "FE", "Fe"}, {"1234", "", ""},   {" CA ", "12", "C"},
  };
  for (const auto& c : cases) {
    const std::string line = AtomLine("ATOM", c.name, 0, 0, 0, c.element);
    EXPECT_EQ(AtomElementSymbol(line), c.symbol) << c.name << " / " << c.element;
  }
}

TEST_F(PdbReaderTest, CoordinatesElementsAndCounts) {
  const std::string file = AtomLine("ATOM", " N  ", 11.104, 6.134, -7.504) + "\n" +
                           AtomLine("HETATM", "FE  ", -100.123, 0, 0) + "\n" + AtomLine("ATOM", " CA ", 1, 2, 3) +
                           "\n" + AtomLine("ATOM", "1HB ", 0, 0, 0) + "\n" + AtomLine("ATOM", " ZZ ", 0, 0, 0) + "\n";
  const MoleculeData molecule = Read(file);
  ASSERT_EQ(molecule.atoms.size(), 5u);
  EXPECT_EQ(molecule.atomRecordCount, 5);
  // Centring moves each axis by the middle of its range: x (-100.123 .. 11.104), y (0 .. 6.134), z (-3 .. 7.504).
  const float midX = (-100.123f + 11.104f) / 2, midY = 6.134f / 2, midZ = (-3.0f + 7.504f) / 2;
  EXPECT_NEAR(molecule.atoms[0].x + midX, 11.104, 1e-4);
  EXPECT_NEAR(molecule.atoms[0].y + midY, 6.134, 1e-4);
  EXPECT_NEAR(molecule.atoms[0].z + midZ, 7.504, 1e-4);  // stored negated
  EXPECT_NEAR(molecule.atoms[1].x + midX, -100.123, 1e-3);
  EXPECT_EQ(Count(molecule, "N"), 1);
  EXPECT_EQ(Count(molecule, "Fe"), 1);
  EXPECT_EQ(Count(molecule, "C"), 1);
  EXPECT_EQ(Count(molecule, "H"), 1);
  EXPECT_EQ(Count(molecule, "X"), 1);  // no entry for "Z": entry 0
  EXPECT_EQ(molecule.atoms[4].element, 0);
  EXPECT_EQ(molecule.statisticsText,
            "X = 1  (X-name)\r\nH = 1  (H-name)\r\nC = 1  (C-name)\r\nN = 1  (N-name)\r\nFe = 1  (Fe-name)\r\n"
            "TOTAL = 5");
}

TEST_F(PdbReaderTest, LineEndsLongLinesAndInfoText) {
  const std::string atom = AtomLine("ATOM", " O  ", 1.5, 2.5, 3.5);
  const std::string remark = "REMARK " + std::string(113, 'r');
  const std::string lf = "COMPND    WATER\n" + remark + "\n" + atom + "\n" + atom + "\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const MoleculeData a = Read(lf, "lf.pdb"), b = Read(crlf, "crlf.pdb");
  EXPECT_EQ(a.infoText, "COMPND    WATER\r\n" + remark.substr(0, 96) + "\r\n");
  EXPECT_EQ(b.infoText, a.infoText);
  EXPECT_EQ(b.atomRecordCount, 2);
  EXPECT_EQ(b.statisticsText, a.statisticsText);

  // A 300-byte line: its first 253 bytes are one line, byte 254 is lost, the rest is a line of its own that
  // here holds an atom record.
  const std::string longLine = std::string(253, 'x') + "y" + atom + "\n";
  const MoleculeData split = Read(longLine, "long.pdb");
  EXPECT_EQ(split.atomRecordCount, 1);
  // NUL bytes end lines like any control character.
  const MoleculeData nul = Read(atom + std::string(1, '\0') + atom, "nul.pdb");
  EXPECT_EQ(nul.atomRecordCount, 2);
}

TEST_F(PdbReaderTest, InfoTextStopsBelowAThousandCharacters) {
  std::string file;
  for (int i = 0; i < 12; ++i) file += "REMARK " + std::string(89, static_cast<char>('a' + i)) + "\n";
  file += "AUTHOR SHORT\n";
  const MoleculeData molecule = Read(file);
  EXPECT_EQ(molecule.infoText.size(), 10u * 98 + 14);  // ten full lines, the 11th and 12th skipped, AUTHOR fits
  EXPECT_LT(molecule.infoText.size(), 1000u);
}

TEST_F(PdbReaderTest, KeepsTheFirst2501AtomsAndCountsAll) {
  std::string file;
  for (int i = 0; i < 3000; ++i) file += AtomLine("ATOM", " C  ", i * 0.01, 0, 0) + "\n";
  const MoleculeData molecule = Read(file);
  EXPECT_EQ(molecule.atoms.size(), 2501u);
  EXPECT_EQ(molecule.atomRecordCount, 3000);
  EXPECT_EQ(Count(molecule, "C"), 3000);
  EXPECT_EQ(molecule.statisticsText, "C = 3000  (C-name)\r\nTOTAL = 3000");
}

TEST_F(PdbReaderTest, ScaleFitsTheLargestRange) {
  const struct {
    std::string file;
    float scale;
  } cases[] = {
      {AtomLine("ATOM", " C  ", 5, 5, 5), 100},
      {AtomLine("ATOM", " C  ", 0, 0, 0) + "\n" + AtomLine("ATOM", " C  ", 10, 0, 0), 200 / 10.5f},
      {AtomLine("ATOM", " C  ", 0, 0, 0) + "\n" + AtomLine("ATOM", " C  ", 0, 0.4, 0), 500},
      {AtomLine("ATOM", " C  ", 1, 1, 1) + "\n" + AtomLine("ATOM", " C  ", 1, 1, 1), 100},
      {"", 100},
  };
  for (const auto& c : cases) {
    const MoleculeData molecule = Read(c.file);
    EXPECT_NEAR(molecule.viewScale, c.scale, 1e-3) << c.file;
    EXPECT_EQ(molecule.baseViewScale, molecule.viewScale);
  }
}

// Two atoms whose coordinate columns (0-based offset 30, 38 or 46) hold the given texts, all else 0.
std::string TwoAtoms(std::size_t column, const char* first, const char* second) {
  std::string a = AtomLine("ATOM", " C  ", 0, 0, 0), b = a;
  a.replace(column, 8, first);
  b.replace(column, 8, second);
  return a + "\n" + b + "\n";
}

TEST_F(PdbReaderTest, ExtentsTooSmallOrTooLargeToScaleStillDrawEveryAtom) {
  const struct {
    std::string file;
    float scale;  // 0: only finite and above 0
  } cases[] = {
      {TwoAtoms(30, "       0", "   1E-45"), 100},
      {TwoAtoms(38, "       0", "   1E-45"), 100},
      {TwoAtoms(46, "   1E-45", "       0"), 100},
      {TwoAtoms(30, "       0", "   1E-30"), 100},
      {TwoAtoms(38, "  10.000", " 10.0004"), 100},
      {TwoAtoms(46, "  10.000", "  10.001"), 200 / 0.001f},
      {TwoAtoms(30, "   -1E38", "    1E38"), 0},
      {TwoAtoms(38, "   -3E38", "    3E38"), 100},  // beyond what a turn keeps finite: read as 0
      {TwoAtoms(46, "    3E38", "    1E38") + TwoAtoms(30, "   -1E38", "    1E38"), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    MoleculeData molecule = Read(c.file);
    if (c.scale > 0) {
      EXPECT_NEAR(molecule.viewScale / c.scale, 1, 1e-3);
    }
    // Turned, zoomed to either limit and back, every atom is still drawn.
    for (const float angle : {0.3f, -0.7f, 2.0f}) {
      molecule.rotationY = angle;
      molecule.rotationX = -angle;
      RotateMolecule(molecule);
      for (int i = 0; i < 12; ++i) molecule.viewScale = ZoomedOut(molecule.viewScale, molecule.baseViewScale);
      for (int i = 0; i < 24; ++i) molecule.viewScale = ZoomedIn(molecule.viewScale, molecule.baseViewScale);
      for (int i = 0; i < 6; ++i) molecule.viewScale = ZoomedOut(molecule.viewScale, molecule.baseViewScale);
      EXPECT_TRUE(std::isfinite(molecule.viewScale) && molecule.viewScale > 0) << molecule.viewScale;
      EXPECT_EQ(MoleculeCircles(molecule, elements_, 1.0f, false).size(), molecule.atoms.size());
    }
  }
}

TEST_F(PdbReaderTest, NonNumbersAndShortLinesGiveZero) {
  std::string line = AtomLine("ATOM", " C  ", 0, 0, 0);
  line.replace(30, 8, " 1e99999");
  line.replace(38, 8, "  2.5abc");
  const MoleculeData molecule = Read(line + "\n" + AtomLine("ATOM", " C  ", 0, 0, 0).substr(0, 40) + "\n");
  ASSERT_EQ(molecule.atoms.size(), 2u);
  EXPECT_FLOAT_EQ(molecule.atoms[0].x - molecule.atoms[1].x, 0);
  EXPECT_FLOAT_EQ(molecule.atoms[0].y - molecule.atoms[1].y, 2.5f);
}

TEST_F(PdbReaderTest, CoordinateFieldsReadAsTheNumberParserReadsThem) {
  const char* fields[] = {"  -7.504", " 11.104 ", "+12.5   ", "   .5   ", "    5.  ", "1.2.3   ", "-0.0005 ",
                          "12345678", "9999.999", "-999.999", "0.1     ", "   1E-45", "  -2.5e3", "1.5E+2x ",
                          "  0.3e  ", "-       ", "   .    ", "  abc   ", "        ", "-0.000  "};
  for (const char* field : fields) {
    SCOPED_TRACE(field);
    const MoleculeData molecule = Read(TwoAtoms(30, field, "   0.000"));
    ASSERT_EQ(molecule.atoms.size(), 2u);
    EXPECT_EQ(molecule.atoms[0].x - molecule.atoms[1].x, static_cast<float>(StrToD(field)));
  }
}

TEST_F(PdbReaderTest, UnreadablePathsGiveAnEmptyMoleculeWithCaption) {
  MoleculeData molecule;
  molecule.atoms.push_back({});
  ReadPdbFile("/no/such/folder/file.pdb", "VIEWER", elements_, molecule);
  EXPECT_TRUE(molecule.atoms.empty());
  EXPECT_EQ(molecule.statisticsText, "TOTAL = 0");
  EXPECT_EQ(molecule.viewScale, 100);
  EXPECT_EQ(molecule.caption, "VIEWER - file.pdb");
  EXPECT_EQ(molecule.pdbFolder, "/no/such/folder/");
  EXPECT_TRUE(molecule.captionPending);

  // A folder and a FIFO are no files: nothing is read and nothing blocks.
  const auto fifo = dir_.path() / "fifo.pdb";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& path : {dir_.path(), fifo}) {
    ReadPdbFile(path.string(), "VIEWER", elements_, molecule);
    EXPECT_EQ(molecule.statisticsText, "TOTAL = 0") << path;
  }
}

// The line rule byte by byte: any byte below 32 ends a line, after 253 bytes the next byte is lost, and a
// line of one byte carries nothing.
std::vector<std::string> LinesByteByByte(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < content.size()) {
    std::string line;
    std::size_t taken = 0;
    while (at < content.size()) {
      const auto c = static_cast<unsigned char>(content[at++]);
      ++taken;
      if (c < 32 || line.size() == 253) break;
      line.push_back(static_cast<char>(c));
    }
    if (taken >= 2) lines.push_back(line);
  }
  return lines;
}

TEST_F(PdbReaderTest, BlockReadingKeepsTheLineRuleAcrossBlockEnds) {
  // Lines of every length around the 253-byte limit and runs of control bytes, placed so that lines, lost
  // bytes and runs straddle the 64 KiB block ends.
  std::mt19937 rng(7);
  const auto below = [&rng](unsigned n) { return static_cast<std::size_t>(rng() % n); };
  const char alphabet[] = {'A', ' ', '\x7F', '\xE6', '\n', '\r', '\0', '\x1F'};  // 4 printable, 4 below 32
  std::string content;
  while (content.size() < 300'000) {
    const std::size_t length = below(3) == 0 ? below(4) : 245 + below(16);
    for (std::size_t i = 0; i < length; ++i) content += alphabet[below(4)];
    content += alphabet[below(8)];
    content.append(below(3), '\0');
  }
  for (const std::size_t size : {content.size(), std::size_t{65536 + 253}, std::size_t{65537}, std::size_t{1}}) {
    const std::string file = content.substr(0, size);
    const auto path = dir_.Write("lines.pdb", file);
    PdbFileLines reader(path.string(), kPdbFileByteLimit);
    std::vector<std::string> lines;
    for (std::string line; reader.Next(line);) lines.push_back(line);
    EXPECT_EQ(lines, LinesByteByByte(file)) << size;
  }
}

TEST_F(PdbReaderTest, AFileUpToTheSizeLimitIsReadAndALargerOneIsRefusedUnread) {
  // Sparse files: NUL bytes up to an atom record at the end.
  const std::uintmax_t limit = std::uintmax_t{200} << 20;
  const std::string atom = AtomLine("ATOM", " O  ", 1, 2, 3) + "\n";
  for (const std::uintmax_t size : {limit, limit + 1}) {
    SCOPED_TRACE(size);
    const auto path = dir_.path() / "huge.pdb";
    std::filesystem::resize_file(dir_.Write("huge.pdb", ""), size - atom.size());
    std::ofstream(path, std::ios::binary | std::ios::app) << atom;
    ASSERT_EQ(std::filesystem::file_size(path), size);
    MoleculeData molecule = Read("COMPND    KEPT\n" + atom + atom, "kept.pdb");
    ReadPdbFile(path.string(), "VIEWER", elements_, molecule);
    EXPECT_EQ(molecule.atomRecordCount, size == limit ? 1 : 2);
    EXPECT_EQ(molecule.caption, size == limit ? "VIEWER - huge.pdb" : "VIEWER - kept.pdb");
    EXPECT_EQ(molecule.infoText, size == limit ? "" : "COMPND    KEPT\r\n");
  }
}

TEST_F(PdbReaderTest, LongPathsLeaveCaptionAndFolder) {
  MoleculeData molecule;
  molecule.caption = "old";
  ReadPdbFile("/" + std::string(251, 'a'), "VIEWER", elements_, molecule);
  EXPECT_EQ(molecule.caption, "old");
  EXPECT_FALSE(molecule.captionPending);
  // A name that would pass the caption limit is cut there.
  ReadPdbFile("/" + std::string(250, 'b'), "VIEWER", elements_, molecule);
  EXPECT_EQ(molecule.caption.size(), 251u);
}

}  // namespace
