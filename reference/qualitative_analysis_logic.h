// The notes of the qualitative inorganic analysis: twelve pages in one file per language (one line per page,
// BEL for each line break) and the solubility table's click grid with its info texts ("uanalys1.dat").
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr int kQualAnalysisPages = 12;
inline constexpr std::size_t kQualPageReadLength = 9993;  // what leaving the editor stores of a page
inline constexpr char kSolubilityTableFile[] = "dats\\datfiles\\atomdata\\uanalys1.dat";

using QualAnalysisPages = std::array<std::string, kQualAnalysisPages>;

std::string QualAnalysisPageFileName(int languageCode);
// Page k from line k + 1 (read with a 9998-character buffer), each BEL a CR LF while the page's length plus
// the BELs turned stays below 9997, then a bare LF. Missing lines leave empty pages.
QualAnalysisPages LoadQualAnalysisPages(const std::filesystem::path& path);
// The file text: each page's first 9996 characters, code 32 and above, tabs and line feeds kept, line feeds
// as BEL, one line per page.
std::string QualAnalysisPagesFileText(const QualAnalysisPages& pages);

inline constexpr int kSolubilityColumns = 50;
inline constexpr int kSolubilityRows = 30;
inline constexpr int kSolubilityTexts = 20;

// Section 1 of the file is the grid (a row per line, cells split by single blanks, 7 characters each),
// section 2 the English and section 3 the Norwegian info texts; rows, columns and texts beyond the grid's
// room are ignored.
struct SolubilityTable {
  std::array<std::array<std::string, kSolubilityColumns>, kSolubilityRows> cells;
  std::vector<std::string> texts;  // text n is texts[n - 1]
};
SolubilityTable LoadSolubilityTable(const std::filesystem::path& path, int languageCode);

// The info texts of the cell under window point (x, y): column 0 is x 0-33, column c starts at 10 + 24c, row
// r at 24r. Each two-digit number of the cell naming a text adds that text and CR LF; outside the grid empty.
std::string SolubilityCellInfo(const SolubilityTable& table, int x, int y);
