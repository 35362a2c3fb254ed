// The spectroscopy report from arbitrary field texts: tolerance, formula and the four peak lists, one per
// line, with the options in the first byte. No reference files, so the composition search and the peak-list
// reader take the input.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "chemcore/language.h"
#include "reference/spectrum_assignment_logic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  std::istringstream in(std::string(reinterpret_cast<const char*>(data) + 1, size - 1));
  SpectrumRequest request;
  std::getline(in, request.tolerance);
  std::getline(in, request.formula);
  std::getline(in, request.massPeaks);
  std::getline(in, request.infraredPeaks);
  std::getline(in, request.protonPeaks);
  std::getline(in, request.carbonPeaks);
  request.minimumCounts = {flags & 3, (flags >> 2) & 3, 1};
  const SpectrumOptions options{(flags & 16) == 0, (flags & 32) != 0, (flags & 64) ? 100 : 1, kLanguageEnglish};
  const std::string report = AssignSpectrumPeaks(request, options, "/nonexistent-trebin-fuzz");
  if (report.size() > kSpectrumReportLimit) __builtin_trap();
  return 0;
}
