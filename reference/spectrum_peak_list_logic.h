// Reading a measured peak list: numbers separated by blanks, as typed into the spectroscopy dialog.
#pragma once

#include <string_view>
#include <vector>

inline constexpr int kMaxPeaksPerList = 99;

// Scans at most the first 252 characters. Digits, '.' and '-' build a number, a blank or the end of the text
// ends it, every other character is skipped without ending it ("12,5" reads 125, "1e3" reads 13), and a line
// feed ends the scan, dropping an unfinished number. A number text of 36 characters ends the scan too.
// `positiveOnly` (mass and infrared lists) drops numbers that are not above 0. At most 99 numbers are kept,
// each as the double its text reads (saturating at the largest float).
std::vector<double> ReadPeakList(std::string_view text, bool positiveOnly);
