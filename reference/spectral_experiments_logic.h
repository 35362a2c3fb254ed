// The spectroscopy dialog's saved experiments ("dats\datfiles\atomdata\spectral.dat", one file for both
// languages): name, formula, tolerance and the four peak lists, 19 lines per record. Also the rules of the
// dialog's option fields.
#pragma once

#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"

inline constexpr char kSpectralExperimentFile[] = "dats\\datfiles\\atomdata\\spectral.dat";
inline constexpr int kSpectralRecordLines = 19;
inline constexpr std::size_t kSpectralFieldLength = 251;

struct SpectralExperiment {
  std::string name, formula, tolerance;
  std::string massPeaks, infraredPeaks, protonPeaks, carbonPeaks;
};

// Every line is stored up to 251 characters; a longer field (a hand-edited file shows it whole) is refused with
// a message.
RecordListEditorConfig SpectralExperimentEditorConfig();
// Record lines 1-19 of an experiment.
std::vector<std::string> SpectralExperimentFields(const SpectralExperiment& experiment);
// An experiment from record lines 0..9 (line 0 the separator).
SpectralExperiment SpectralExperimentFromLines(const std::vector<std::string>& lines);

// A minimum count as typed: its leading whole number, or 1 when that is not above 0.
int MinimumCountFromText(const std::string& text);
// The tolerance as typed: its leading whole number, 0 for a negative one ("2.7" gives 2).
int ToleranceFromText(const std::string& text);
