// The matchers of the assignment report: for one measured peak, the lines of the reference records that
// explain it. A record reported once in a section is marked and not reported again in that section.
#pragma once

#include <string>
#include <vector>

#include "reference/spectrum_reference_files_logic.h"

// One flag per record of the section's reference file.
using ReportedMarks = std::vector<char>;

// Fragment records whose mass lies in [peak - tolerance, peak + tolerance]: mass, (with isotopes shown) the
// isotope formula, the assignment. Ends with ".... " once the peak's lines reach 984 characters.
std::string LookUpFragmentMasses(const std::vector<MsFragmentRecord>& records, float peak, float tolerance,
                                 bool showIsotopes, ReportedMarks& marks);

// Records that meet the thresholds and are hit by `peak`, as "peak (hits/bands)assignment". The hits count the
// list's values taken by the record's bands (IR) or lying near its shifts (NMR). A peak's lines stay below
// 1018 characters.
struct BandThresholds {
  int minimumBands = 0;
  int hitPercent = 0;
};
std::string MatchIrBands(const std::vector<IrBandRecord>& records, float peak, const std::vector<float>& peaks,
                         const BandThresholds& thresholds, ReportedMarks& marks);
std::string MatchNmrShifts(const std::vector<NmrShiftRecord>& records, float peak, const std::vector<float>& peaks,
                           const BandThresholds& thresholds, ReportedMarks& marks);
