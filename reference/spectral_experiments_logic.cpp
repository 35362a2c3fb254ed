#include "reference/spectral_experiments_logic.h"

#include "base/numbers.h"
#include "chemcore/stored_lengths.h"

RecordListEditorConfig SpectralExperimentEditorConfig() {
  RecordListEditorConfig config = InPlaceRecordFileConfig(kSpectralExperimentFile, kSpectralRecordLines,
                                                          kSpectralFieldLength, kEquationListMessages);
  config.check = [](const std::vector<std::string>& fields) -> std::string {
    // Returns an empty message, which accepts the save, only when every field fits
    // kSpectralFieldLength; otherwise the too-long message refuses it.
    if (FitsStoredLengths(fields, std::vector<std::size_t>(fields.size(), kSpectralFieldLength))) return {};
    return FieldTooLongMessage(kSpectralFieldLength);
  };
  return config;
}

std::vector<std::string> SpectralExperimentFields(const SpectralExperiment& experiment) {
  std::vector<std::string> fields(kSpectralRecordLines);
  fields[0] = experiment.name;
  fields[1] = experiment.formula;
  fields[2] = experiment.tolerance;
  fields[4] = experiment.massPeaks;
  fields[5] = experiment.infraredPeaks;
  fields[7] = experiment.protonPeaks;
  fields[8] = experiment.carbonPeaks;
  return fields;
}

SpectralExperiment SpectralExperimentFromLines(const std::vector<std::string>& lines) {
  // A line past the end of a short record reads as empty, so a truncated record gives empty fields
  // rather than an out-of-range access.
  auto line = [&lines](std::size_t number) { return number < lines.size() ? lines[number] : std::string(); };
  return {line(1), line(2), line(3), line(5), line(6), line(8), line(9)};
}

int MinimumCountFromText(const std::string& text) {
  const int value = AtoI(text);
  // For example "0", "-3" or "abc" give 1, and "12x" gives 12.
  return value > 0 ? value : 1;
}

int ToleranceFromText(const std::string& text) {
  const int value = AtoI(text);
  // For example "-5" gives 0, and "7" stays 7.
  return value < 0 ? 0 : value;
}
