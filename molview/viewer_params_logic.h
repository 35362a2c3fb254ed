// The molecule viewer's element table from its parameter file ("dats\mwpara.dat"): a record file whose
// first record holds three radius factors (lines 2, 4, 6) and the default PDB folder (line 8), whose second
// record is not read, and whose later records are one element entry each: symbol, atomic number, three radii,
// red, green, blue, English name, Norwegian name.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

struct ViewerElement {
  std::string symbol;  // one letter, or two as the file writes them ("Fe")
  int atomicNumber = 0;
  std::array<float, 3> radii{};  // each multiplied by its radius factor; the drawing uses the first
  std::uint8_t red = 0, green = 0, blue = 0;
  std::string name;  // in the viewer's language, empty when the file's name is 15 characters or longer
};

struct ViewerParams {
  std::vector<ViewerElement> elements;  // at most kMaxViewerElements
  std::string pdbFolder;
};

inline constexpr std::size_t kMaxViewerElements = 104;

// The entries are the separator lines minus three, so the entry before a closing separator is the last one;
// a file that cannot be opened for update gives no entries and no folder. Names: line 9 when languageCode is
// 44, line 10 when 47, else none.
// *error (when given) is why the file could not be read (ListFilePieces::error), 0 when it was.
ViewerParams LoadViewerParams(const std::filesystem::path& path, int languageCode, int* error = nullptr);

// What the viewer says when its table has no element (every molecule would be drawn blank): the file (`name`)
// could not be read and why, or it holds no element; empty when there are elements or the refused-read box
// tells the reason (a link of another user's). In Norwegian when `norwegian`, else in English.
std::string NoViewerElementsMessage(const ViewerParams& params, std::string_view name, int error, bool norwegian);
