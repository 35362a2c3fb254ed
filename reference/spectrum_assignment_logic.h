// The assignment report of the spectroscopy dialog: for the measured mass, infrared, proton and carbon-13
// peaks, the reference entries that explain each one. Reads the reference files of the language afresh at
// every call; shows nothing and changes nothing.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

inline constexpr std::size_t kSpectrumReportLimit = 7993;

struct SpectrumRequest {
  std::string tolerance;  // mass tolerance in electron masses, as typed
  std::string formula;    // formula of the composition search
  std::string massPeaks, infraredPeaks, protonPeaks, carbonPeaks;
  std::array<int, 3> minimumCounts{};  // bands (IR) and shifts (1H, 13C) a record needs to be reported
};

struct SpectrumOptions {
  bool compositionSearch = false;  // mass peaks by sub-compositions of the formula, not from the fragment file
  bool showIsotopes = false;
  int hitPercent = 0;  // the least share of a record's bands or shifts that the peaks must hit
  int languageCode = 47;
};

// A reference file a run could not read: its section explains no peak.
struct UnreadReference {
  std::string name;  // relative to `folder`, as messages name it
  int reason = 0;    // ListFilePieces::error
};

// The report: a section for each non-empty peak list (mass, infrared, 1H, 13C), each a header of '*' and one
// line per explaining entry, all lines ending in CR LF. `folder` is where the data file names start. The
// reference files read that could not be read are added to *unread when given.
std::string AssignSpectrumPeaks(const SpectrumRequest& request, const SpectrumOptions& options,
                                const std::filesystem::path& folder = {},
                                std::vector<UnreadReference>* unread = nullptr);

// The section header: the label padded with '*' to 77 characters and a line feed.
std::string SpectrumSectionHeader(const std::string& label);
