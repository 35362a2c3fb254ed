// The four spectroscopy reference files (one per language each) and their records. Files are read with the
// usual 254-character buffer, so a longer line counts as two lines; an absent or write-protected file reads
// as no records.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

enum class SpectrumReferenceKind { MsFragments, IrBands, ProtonShifts, CarbonShifts };

// "dats\datfiles\atomdata\nomsfrag.dat" when languageCode is 47, the "en" twin otherwise.
std::string SpectrumReferenceFileName(SpectrumReferenceKind kind, int languageCode);

// Lines 1-9: isotope formula, mass in u, empty, assignment, empty.
struct MsFragmentRecord {
  std::string formula;
  float mass = 0;
  std::string assignment;
};

// Lines 1-19: assignment, empty, comment, then eight bands as lower/upper wavenumber line pairs.
inline constexpr int kIrBandCount = 8;
struct IrBandRecord {
  std::string assignment;
  std::array<float, kIrBandCount> lower{};
  std::array<float, kIrBandCount> upper{};
  int definedBands = 0;  // bands whose lower line has a digit among its first 40 characters
};

// Lines 1-49: assignment, comment, tolerance in ppm, 45 shift lines (a line with a digit among its first 40
// characters is a shift), empty.
inline constexpr int kNmrShiftLines = 45;
struct NmrShiftRecord {
  std::string assignment;
  float tolerance = 0;
  std::vector<float> shifts;
};

// No records when the file cannot be read; then *error (when given) says why (ListFilePieces::error), else 0.
std::vector<MsFragmentRecord> LoadMsFragments(const std::filesystem::path& path, int* error = nullptr);
std::vector<IrBandRecord> LoadIrBands(const std::filesystem::path& path, int* error = nullptr);
std::vector<NmrShiftRecord> LoadNmrShifts(const std::filesystem::path& path, int* error = nullptr);

// A number written on a data line: optional blanks, sign, digits, fraction and exponent; 0 when the line does
// not begin with a number. Values beyond single precision saturate at its largest value.
double ReadDecimalNumber(const std::string& text);
// The same in single precision.
float ReadDecimalText(const std::string& text);
// True when one of the first 40 characters is a decimal digit.
bool HasDigitInFirst40(const std::string& text);
