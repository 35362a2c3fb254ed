// Reads the atoms of a Protein Data Bank file for the molecule viewer: the coordinates of the ATOM and
// HETATM records with each atom's element entry, the COMPND, REMARK and AUTHOR lines as file information,
// per-element statistics, the window caption with the file name and the scale that fits the molecule into
// the viewer. Bonds are not read.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "molview/viewer_params_logic.h"

inline constexpr int kMaxKeptAtoms = 2501;
// A PDB file numbers at most 99,999 atoms, a record of 81 bytes each (8 MB); entries with many models reach
// some tens of megabytes. A larger file is no PDB file (one picked by mistake) and is refused unread.
inline constexpr int kPdbFileMegabyteLimit = 200;
inline constexpr std::uint64_t kPdbFileByteLimit = std::uint64_t{kPdbFileMegabyteLimit} << 20;

struct MoleculeAtom {
  float x = 0, y = 0, z = 0;  // centred; z as the file gives it, negated
  int element = 0;            // index into the viewer's element table
};

struct MoleculeData {
  std::vector<MoleculeAtom> atoms;  // the first kMaxKeptAtoms atom records
  int atomRecordCount = 0;          // every ATOM and HETATM record of the file
  std::vector<int> elementCounts;   // per element entry, over all atom records
  std::string infoText;             // COMPND, REMARK and AUTHOR lines, each ended by CR LF
  std::string statisticsText;
  std::string caption;
  bool captionPending = false;  // the viewer takes caption and texts over at its next chance
  std::string pdbFolder;        // where the last file was opened, with its final separator
  float viewScale = 100;        // pixels per coordinate unit
  float baseViewScale = 100;
  float rotationY = 0, rotationX = 0;  // radians, applied by the viewer's next paint
};

enum class PdbFileRead { kRead, kTooLarge };

// Replaces molecule, texts, scales and angles. A file larger than kPdbFileByteLimit is refused by its size
// (kTooLarge): nothing is read and nothing changes. Caption and folder are set (before the file is read)
// only for a non-empty path shorter than 252 characters; the caption is captionBase, " - " and the file name
// (in Windows-1252), cut below 252 characters. A file that cannot be read (absent, a folder, a FIFO or device)
// gives an empty molecule with "TOTAL = 0" and scale 100.
PdbFileRead ReadPdbFile(std::string_view path, std::string_view captionBase, std::span<const ViewerElement> elements,
                        MoleculeData& molecule);

// The box text of a refused file (`shownPath` as the box shows it), in the language given.
std::string PdbFileTooLargeMessage(std::string_view shownPath, int languageCode);

// The element symbol of an atom record: columns 77-78 when they hold one or two letters (the second in lower
// case), else column 13 followed by column 14 in lower case when both are letters, else column 14 when it is
// a letter, else empty.
std::string AtomElementSymbol(std::string_view line);
