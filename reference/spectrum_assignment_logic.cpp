#include "reference/spectrum_assignment_logic.h"

#include <functional>
#include <vector>

#include "base/paths.h"
#include "chemcore/language.h"
#include "reference/spectrum_composition_search_logic.h"
#include "reference/spectrum_peak_list_logic.h"
#include "reference/spectrum_peak_matchers_logic.h"

namespace {

constexpr float kElectronMassU = 0.000548572f;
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
constexpr SectionLabels kWorkCapLines{"S\xF8ket stoppet: arbeidsgrensen er n\xE5" "dd \n",
                                      "Search stopped: work limit reached \n"};

using PeakMatcher = std::function<std::string(float peak, ReportedMarks& marks)>;

// The header and each peak's lines while the section has room; then every line feed gets a carriage return
// in place of the character before it ("text \n" becomes "text\r\n").
std::string BuildSection(const std::string& header, const std::vector<float>& peaks, std::size_t records,
                         const PeakMatcher& match) {
  std::string section = header;
  ReportedMarks marks(records, 0);
  for (const float peak : peaks) {
    if (section.size() > kSectionFullAt) break;
    const std::string lines = match(peak, marks);
    if (section.size() + lines.size() >= kSectionLimit) break;
    section += lines;
  }
  for (std::size_t i = 1; i < section.size(); ++i)
    if (section[i] == '\n') section[i - 1] = '\r';
  return section;
}

void AppendSection(std::string& report, const std::string& section) {
  if (report.size() + section.size() < kReportLimit) {
    report += section;
  } else {
    report += "....";
  }
}

}  // namespace

std::string SpectrumSectionHeader(const std::string& label) {
  std::string header = label;
  if (header.size() < 77) header.resize(77, '*');
  return header + "\n";
}

std::string AssignSpectrumPeaks(const SpectrumRequest& request, const SpectrumOptions& options,
                                const std::filesystem::path& folder, std::vector<UnreadReference>* unread) {
  const bool norwegian = options.languageCode == kLanguageNorwegian;
  auto header = [norwegian](const SectionLabels& labels) {
    return SpectrumSectionHeader(norwegian ? labels.norwegian : labels.english);
  };
  // Each reference file read by `reader`, which is given the path and where to put why it could not be read.
  auto load = [&](SpectrumReferenceKind kind, auto reader) {
    const std::filesystem::path name = MapDataPath(SpectrumReferenceFileName(kind, options.languageCode), folder);
    int reason = 0;
    auto records = reader(folder / name, &reason);
    if (reason != 0 && unread) unread->push_back({name.generic_string(), reason});
    return records;
  };
  const BandThresholds infrared{request.minimumCounts[0], options.hitPercent};
  const BandThresholds proton{request.minimumCounts[1], options.hitPercent};
  const BandThresholds carbon{request.minimumCounts[2], options.hitPercent};

  std::string report;
  if (!request.massPeaks.empty()) {
    const std::vector<float> peaks = ReadPeakList(request.massPeaks, true);
    const float tolerance = ReadDecimalText(request.tolerance) * kElectronMassU;
    if (options.compositionSearch) {
      AppendSection(report, BuildSection(header(kCompositionLabels), peaks, 0, [&](float peak, ReportedMarks&) {
                      const CompositionLines found =
                          SearchSubCompositions(request.formula, peak, tolerance, options.showIsotopes);
                      if (!found.workCapReached) return found.lines;
                      return found.lines + (norwegian ? kWorkCapLines.norwegian : kWorkCapLines.english);
                    }));
    } else {
      const auto records = load(SpectrumReferenceKind::MsFragments, LoadMsFragments);
      const SectionLabels& labels = options.showIsotopes ? kFragmentIsotopeLabels : kFragmentLabels;
      AppendSection(report, BuildSection(header(labels), peaks, records.size(), [&](float peak, ReportedMarks& marks) {
                      return LookUpFragmentMasses(records, peak, tolerance, options.showIsotopes, marks);
                    }));
    }
  }
  if (!request.infraredPeaks.empty()) {
    const std::vector<float> peaks = ReadPeakList(request.infraredPeaks, true);
    const auto records = load(SpectrumReferenceKind::IrBands, LoadIrBands);
    AppendSection(report, BuildSection(header(kInfraredLabels), peaks, records.size(),
                                       [&](float peak, ReportedMarks& marks) {
                                         return MatchIrBands(records, peak, peaks, infrared, marks);
                                       }));
  }
  const struct {
    const std::string& text;
    SpectrumReferenceKind kind;
    const SectionLabels& labels;
    const BandThresholds& thresholds;
  } nmr[] = {{request.protonPeaks, SpectrumReferenceKind::ProtonShifts, kProtonLabels, proton},
             {request.carbonPeaks, SpectrumReferenceKind::CarbonShifts, kCarbonLabels, carbon}};
  for (const auto& section : nmr) {
    if (section.text.empty()) continue;
    const std::vector<float> peaks = ReadPeakList(section.text, false);
    const auto records = load(section.kind, LoadNmrShifts);
    AppendSection(report, BuildSection(header(section.labels), peaks, records.size(),
                                       [&](float peak, ReportedMarks& marks) {
                                         return MatchNmrShifts(records, peak, peaks, section.thresholds, marks);
                                       }));
  }
  return report;
}
