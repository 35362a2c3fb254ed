/*
 * Matches one measured peak against reference records and returns its report lines. Fragment
 * records are picked by a mass window. IR and NMR records share MatchRecords, which counts a
 * record's hits with a counter for its kind, filters the record through PassesThresholds and
 * appends its line through AppendBandLine. The caller's marks, one flag per record and at least as
 * long as the records, are set for each record that is taken, so later peaks in the same section
 * skip it. Each peak's lines are capped in length, but marking goes on after the cap.
 */
#include "reference/spectrum_peak_matchers_logic.h"

#include <cmath>

#include "base/numbers.h"

#include "reference/spectrum_line_format_logic.h"

namespace {

constexpr std::size_t kFragmentLinesLimit = 984;
constexpr std::size_t kBandLinesLimit = 1018;

struct RecordHits {
  int hits = 0;
  bool hitByPeak = false;
};

// Bands in order take the first unused list value inside their range, unless a value the record took
// already lies inside it.
RecordHits CountIrHits(const IrBandRecord& record, float peak, const std::vector<float>& peaks) {
  RecordHits result;
  // taken[i] marks list values already claimed by an earlier band of this record, so one value
  // counts for at most one band.
  std::vector<char> taken(peaks.size(), 0);
  for (int band = 0; band < kIrBandCount; ++band) {
    const float lo = record.lower[band];
    const float hi = record.upper[band];
    bool alreadyInside = false;
    for (std::size_t i = 0; i < peaks.size(); ++i)
      if (taken[i] && lo <= peaks[i] && peaks[i] <= hi) alreadyInside = true;
    // A band already covered by a claimed value adds no hit and claims nothing. For example, bands
    // 1600-1700 and 1650-1750 with only 1680 in the list give 1 hit.
    if (alreadyInside) continue;
    for (std::size_t i = 0; i < peaks.size(); ++i) {
      if (taken[i] || peaks[i] < lo || peaks[i] > hi) continue;
      taken[i] = 1;
      ++result.hits;
      // The peak hits the record only when its own value is the one claimed, compared by exact
      // float equality.
      if (peaks[i] == peak) result.hitByPeak = true;
      break;
    }
  }
  return result;
}

// Distinct list values (values within the tolerance of each other count once) that meet a shift.
RecordHits CountNmrHits(const NmrShiftRecord& record, float peak, const std::vector<float>& peaks) {
  RecordHits result;
  const float t = record.tolerance;
  std::vector<float> counted;
  for (const float s : record.shifts) {
    // hitByPeak only needs some shift within t of the peak, whichever list values are counted.
    if (peak - t <= s && s <= peak + t) result.hitByPeak = true;
    for (const float v : peaks) {
      if (!(v - t <= s && s <= v + t)) continue;
      bool near = false;
      // With t = 0.1, the values 2.00 and 2.05 count once, while 2.00 and 2.30, each near a shift,
      // count twice. A value near several shifts also counts once.
      for (const float c : counted)
        if (std::fabs(c - v) <= t) near = true;
      if (!near) counted.push_back(v);
    }
  }
  result.hits = static_cast<int>(counted.size());
  return result;
}

bool PassesThresholds(const RecordHits& hits, int bands, const BandThresholds& thresholds) {
  // A record with no hits, no bands, fewer than minimumBands bands, or no hit from this peak is
  // rejected before any percentage is worked out.
  if (hits.hits <= 0 || bands <= 0 || bands < thresholds.minimumBands || !hits.hitByPeak) return false;
  // The percentage is truncated: 2 hits of 3 bands give 66, which fails a threshold of 67.
  const auto percent = static_cast<long long>(std::trunc(static_cast<double>(hits.hits) * 100.0 / bands));
  return percent >= thresholds.hitPercent;
}

// Appends a record's line while the peak's lines stay below the limit; after the first misfit none.
void AppendBandLine(std::string& lines, bool& full, float peak, const RecordHits& hits, int bands,
                    const std::string& assignment) {
  if (full) return;
  const std::string line = ShiftColumn(peak) + HitCount(hits.hits, bands) + assignment + " \n";
  // The test is strictly below the limit, so a peak's lines stay at most 1017 characters. Once one
  // line misfits, full blocks every later line, even a shorter one.
  if (lines.size() + line.size() < kBandLinesLimit) {
    lines += line;
  } else {
    full = true;
  }
}

template <typename Record, typename Count, typename Bands>
std::string MatchRecords(const std::vector<Record>& records, float peak, const std::vector<float>& peaks,
                         const BandThresholds& thresholds, ReportedMarks& marks, Count count, Bands bandsOf) {
  std::string lines;
  bool full = false;
  for (std::size_t r = 0; r < records.size(); ++r) {
    // Records marked by an earlier peak of this section are not counted again.
    if (marks[r]) continue;
    const RecordHits hits = count(records[r], peak, peaks);
    const int bands = bandsOf(records[r]);
    if (!PassesThresholds(hits, bands, thresholds)) continue;
    // The mark is set before the line is appended, so a record that passes once the lines are full
    // is marked but not shown.
    marks[r] = 1;
    AppendBandLine(lines, full, peak, hits, bands, records[r].assignment);
  }
  return lines;
}

}  // namespace

std::string LookUpFragmentMasses(const std::vector<MsFragmentRecord>& records, float peak, float tolerance,
                                 bool showIsotopes, ReportedMarks& marks) {
  std::string lines;
  // The window is closed in float: masses exactly at peak minus or plus tolerance are listed.
  const float low = peak - tolerance;
  const float high = peak + tolerance;
  for (std::size_t r = 0; r < records.size(); ++r) {
    const MsFragmentRecord& record = records[r];
    if (record.mass < low || record.mass > high || marks[r]) continue;
    marks[r] = 1;
    const std::string mass = MassColumn(record.mass);
    // Without isotopes, the formula and its tabs are left out, so the assignment follows the mass
    // column directly.
    const std::string formula = showIsotopes ? record.formula + TabsAfter(record.formula) : std::string();
    // The test uses the unpadded %G width and leaves out the assignment, so the last line added
    // can pass the limit. The record that trips the test is already marked but is not listed.
    if (FormatG(record.mass).size() + lines.size() + formula.size() >= kFragmentLinesLimit) {
      lines += ".... \n";
      break;
    }
    lines += mass + formula + record.assignment + " \n";
  }
  return lines;
}

std::string MatchIrBands(const std::vector<IrBandRecord>& records, float peak, const std::vector<float>& peaks,
                         const BandThresholds& thresholds, ReportedMarks& marks) {
  return MatchRecords(records, peak, peaks, thresholds, marks, CountIrHits,
                      [](const IrBandRecord& record) { return record.definedBands; });
}

std::string MatchNmrShifts(const std::vector<NmrShiftRecord>& records, float peak, const std::vector<float>& peaks,
                           const BandThresholds& thresholds, ReportedMarks& marks) {
  return MatchRecords(records, peak, peaks, thresholds, marks, CountNmrHits,
                      [](const NmrShiftRecord& record) { return static_cast<int>(record.shifts.size()); });
}
