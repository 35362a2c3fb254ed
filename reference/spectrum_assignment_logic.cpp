/*
 * Builds the assignment report one section at a time. For each non-empty peak list it parses the
 * peaks, loads the reference file of the language, and asks a matcher for each peak's lines.
 * BuildSection keeps a section under 3990 characters, names the peaks left out and turns line ends
 * into CR LF. AppendSection puts "...." in place of any section that would bring the report to
 * 7990 characters. Mass peaks go either to a composition search that shares one work budget per
 * call, or to the fragment lookup. The infrared and both NMR lists use single-precision matchers
 * with thresholds taken from the request.
 */
#include "reference/spectrum_assignment_logic.h"

#include <functional>
#include <vector>

#include "base/numbers.h"
#include "base/paths.h"
#include "chemcore/language.h"
#include "reference/spectrum_composition_search_logic.h"
#include "reference/spectrum_peak_list_logic.h"
#include "reference/spectrum_peak_matchers_logic.h"

namespace {

// A section stops taking peaks once it has passed 3488 characters, and it never keeps lines that
// would bring it to 3990.
constexpr std::size_t kSectionFullAt = 3488;
constexpr std::size_t kSectionLimit = 3990;
constexpr std::size_t kReportLimit = 7990;

struct SectionLabels {
  const char* norwegian;
  const char* english;
};

constexpr SectionLabels kFragmentLabels{"MASSE*****MS-TILORDNING", "MASS******MS-ASSIGNMENT"};
constexpr SectionLabels kFragmentIsotopeLabels{"MASSE*****FORMEL****************MS-TILORDNING",
                                               "MASS******FORMULA***************MS-ASSIGNMENT"};
constexpr SectionLabels kCompositionLabels{"MASSE*****FORMEL", "MASS******FORMULA"};
constexpr SectionLabels kInfraredLabels{"CM-1******IR-TILORDNING", "CM-1******IR-ASSIGNMENT"};
constexpr SectionLabels kProtonLabels{"PPM*******H[1]-TILORDNING", "PPM*******H[1]-ASSIGNMENT"};
constexpr SectionLabels kCarbonLabels{"PPM*******C[13]-TILORDNING", "PPM*******C[13]-ASSIGNMENT"};

// Indexed by the norwegian flag: 0 is English, 1 is Norwegian.
constexpr const char* kLeftForTime[] = {": left for time \n", ": latt ligge av tidshensyn \n"};

// "Search stopped at peak 38.7: work limit reached \n", or with `why` in its place.
std::string StoppedLine(double peak, bool norwegian, const char* const (&why)[2]) {
  // why[norwegian] picks the reason text in the report's language.
  return (norwegian ? "S\xF8ket stoppet ved topp " : "Search stopped at peak ") + FormatG(peak) + why[norwegian];
}

// "Peak 38.7 not searched: left for time \n".
std::string NotSearchedLine(double peak, bool norwegian) {
  return (norwegian ? "Topp " : "Peak ") + FormatG(peak) + (norwegian ? " ikke s\xF8kt" : " not searched") +
         kLeftForTime[norwegian];
}

// The lines of one peak of a press's composition search, and why the search stopped, if it did.
std::string CompositionSearchLines(const SpectrumRequest& request, double peak, double tolerance, bool showIsotopes,
                                   CompositionPressBudget& press, bool norwegian) {
  constexpr const char* kWorkLimitReached[] = {": work limit reached \n", ": arbeidsgrensen er n\xE5" "dd \n"};
  // Once the budget is spent, each later peak gets only a not-searched line, with no search at
  // all.
  if (press.spent) return NotSearchedLine(peak, norwegian);
  const CompositionLines found =
      SearchSubCompositions(request.formula, peak, tolerance, showIsotopes, kCompositionWorkCap, &press);
  // When leftForTime is set it wins over workCapReached, so only one stop line is added.
  if (found.leftForTime) return found.lines + StoppedLine(peak, norwegian, kLeftForTime);
  return found.workCapReached ? found.lines + StoppedLine(peak, norwegian, kWorkLimitReached) : found.lines;
}

// The peaks from `first` on, named in the line that ends a section without room for their lines.
std::string NotReportedLine(const std::vector<double>& peaks, std::size_t first, bool norwegian) {
  std::string line = norwegian ? "Ikke rapportert, rapporten er full:" : "Not reported, the report is full:";
  // For peaks 12, 28.5 and 44 with first 1, this gives "Not reported, the report is full: 28.5 44
  // \n".
  for (std::size_t i = first; i < peaks.size(); ++i) line += " " + FormatG(peaks[i]);
  return line + " \n";
}

using PeakMatcher = std::function<std::string(double peak, ReportedMarks& marks)>;

// The header and each peak's lines while the section has room; the peaks left without room are named in a
// last line, for which the lines of the last reported peaks give way when it would not fit. Then every line
// feed gets a carriage return in place of the character before it ("text \n" becomes "text\r\n").
std::string BuildSection(const std::string& header, const std::vector<double>& peaks, std::size_t records,
                         const PeakMatcher& match, bool norwegian) {
  std::string section = header;
  std::vector<std::size_t> ends;  // the section's length after each reported peak's lines
  // One mark for each reference record, zero at the start of every section and shared by all of
  // its peaks' matches.
  ReportedMarks marks(records, 0);
  for (const double peak : peaks) {
    // The size is checked before matching, so no matching work is spent once the section has
    // passed 3488 characters.
    if (section.size() > kSectionFullAt) break;
    const std::string lines = match(peak, marks);
    // The first peak whose lines would reach 3990 ends the loop; later peaks are not tried, even
    // if their lines are shorter.
    if (section.size() + lines.size() >= kSectionLimit) break;
    section += lines;
    ends.push_back(section.size());
  }
  // Runs only when some peaks were left out. It first tries to add the note after the last
  // reported peak, and while the note would reach 3990 it drops one more reported peak's lines and
  // names that peak too. For example, with 10 peaks and 7 reported, it tries a note for peaks 8-10
  // after peak 7's end, then a note for peaks 7-10 after peak 6's end. With none reported, the
  // note follows the header whatever its length.
  for (std::size_t reported = ends.size(); reported < peaks.size(); --reported) {
    const std::string note = NotReportedLine(peaks, reported, norwegian);
    const std::size_t kept = reported == 0 ? header.size() : ends[reported - 1];
    if (kept + note.size() < kSectionLimit || reported == 0) {
      section.resize(kept);
      section += note;
      break;
    }
  }
  // Starts at 1, so a line feed in the first position keeps the character before it. In the
  // header, the 77th character is the one overwritten.
  for (std::size_t i = 1; i < section.size(); ++i)
    if (section[i] == '\n') section[i - 1] = '\r';
  return section;
}

// The infrared and NMR matchers compare in single precision.
std::vector<float> InSinglePrecision(const std::vector<double>& values) {
  std::vector<float> floats;
  // Each value is narrowed to float, so the matchers compare with single-precision rounding.
  for (const double value : values) floats.push_back(static_cast<float>(value));
  return floats;
}

void AppendSection(std::string& report, const std::string& section) {
  // A section that would bring the report to 7990 characters is replaced by "....". Later sections
  // are still tried, so a shorter one can still follow the marker.
  if (report.size() + section.size() < kReportLimit) {
    report += section;
  } else {
    report += "....";
  }
}

}  // namespace

std::string SpectrumSectionHeader(const std::string& label) {
  std::string header = label;
  // A label of 77 or more characters is kept whole. "MASS******MS-ASSIGNMENT" (23 characters) gets
  // 54 asterisks.
  if (header.size() < 77) header.resize(77, '*');
  return header + "\n";
}

std::string AssignSpectrumPeaks(const SpectrumRequest& request, const SpectrumOptions& options,
                                const std::filesystem::path& folder, std::vector<UnreadReference>* unread) {
  // Any language code other than Norwegian gives the English labels and lines.
  const bool norwegian = options.languageCode == kLanguageNorwegian;
  auto header = [norwegian](const SectionLabels& labels) {
    return SpectrumSectionHeader(norwegian ? labels.norwegian : labels.english);
  };
  // Each reference file read by `reader`, which is given the path and where to put why it could not be read.
  auto load = [&](SpectrumReferenceKind kind, auto reader) {
    // The mapped relative name is what messages report, while the file is read at folder / name.
    const std::filesystem::path name = MapDataPath(SpectrumReferenceFileName(kind, options.languageCode), folder);
    int reason = 0;
    auto records = reader(folder / name, &reason);
    // A file that could not be read is recorded only when `unread` was given. The reader's records
    // are returned in either case.
    if (reason != 0 && unread) unread->push_back({name.generic_string(), reason});
    return records;
  };
  // The three minimum counts go in order to infrared, 1H and 13C, each paired with the same hit
  // percent.
  const BandThresholds infrared{request.minimumCounts[0], options.hitPercent};
  const BandThresholds proton{request.minimumCounts[1], options.hitPercent};
  const BandThresholds carbon{request.minimumCounts[2], options.hitPercent};

  std::string report;
  if (!request.massPeaks.empty()) {
    const std::vector<double> peaks = ReadPeakList(request.massPeaks, true);
    if (options.compositionSearch) {
      // The typed tolerance is in electron masses and is converted to mass units here. The
      // composition search works in double precision, while the fragment path below reads the same
      // text as a float.
      const double tolerance = ReadDecimalNumber(request.tolerance) * kElectronMassU;
      // One budget per call, shared by every mass peak, so a spent budget leaves the remaining
      // peaks unsearched.
      CompositionPressBudget press = StartCompositionPress();
      const auto search = [&](double peak, ReportedMarks&) {
        return CompositionSearchLines(request, peak, tolerance, options.showIsotopes, press, norwegian);
      };
      // The record count is 0 because the composition search uses no reference records.
      AppendSection(report, BuildSection(header(kCompositionLabels), peaks, 0, search, norwegian));
    } else {
      const auto records = load(SpectrumReferenceKind::MsFragments, LoadMsFragments);
      const SectionLabels& labels = options.showIsotopes ? kFragmentIsotopeLabels : kFragmentLabels;
      const float tolerance = ReadDecimalText(request.tolerance) * static_cast<float>(kElectronMassU);
      const auto lookUp = [&](double peak, ReportedMarks& marks) {
        return LookUpFragmentMasses(records, static_cast<float>(peak), tolerance, options.showIsotopes, marks);
      };
      AppendSection(report, BuildSection(header(labels), peaks, records.size(), lookUp, norwegian));
    }
  }
  if (!request.infraredPeaks.empty()) {
    const std::vector<double> readings = ReadPeakList(request.infraredPeaks, true);
    // BuildSection walks the double readings, while each matcher also gets the whole list in
    // single precision.
    const std::vector<float> peaks = InSinglePrecision(readings);
    const auto records = load(SpectrumReferenceKind::IrBands, LoadIrBands);
    const auto matchBands = [&](double peak, ReportedMarks& marks) {
      return MatchIrBands(records, static_cast<float>(peak), peaks, infrared, marks);
    };
    AppendSection(report, BuildSection(header(kInfraredLabels), readings, records.size(), matchBands, norwegian));
  }
  // The table lets both NMR lists take the same path. Its references point at the request and
  // locals that outlive the loop.
  const struct {
    const std::string& text;
    SpectrumReferenceKind kind;
    const SectionLabels& labels;
    const BandThresholds& thresholds;
  } nmr[] = {{request.protonPeaks, SpectrumReferenceKind::ProtonShifts, kProtonLabels, proton},
             {request.carbonPeaks, SpectrumReferenceKind::CarbonShifts, kCarbonLabels, carbon}};
  for (const auto& section : nmr) {
    if (section.text.empty()) continue;
    const std::vector<double> readings = ReadPeakList(section.text, false);
    const std::vector<float> peaks = InSinglePrecision(readings);
    const auto records = load(section.kind, LoadNmrShifts);
    const auto matchShifts = [&](double peak, ReportedMarks& marks) {
      return MatchNmrShifts(records, static_cast<float>(peak), peaks, section.thresholds, marks);
    };
    AppendSection(report, BuildSection(header(section.labels), readings, records.size(), matchShifts, norwegian));
  }
  // The sections come in a fixed order: mass, infrared, 1H, 13C. A request with every list empty
  // gives an empty report.
  return report;
}
