#include "reference/spectrum_reference_files_logic.h"

#include <algorithm>
#include <cctype>
#include <cfloat>

#include "base/numbers.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"

namespace {

std::vector<FileRecord> ReadRecords(const std::filesystem::path& path) {
  const auto lines = ReadListFileLines(path, kListFileBufferSize);
  if (!lines) return {};
  return SplitRecords(*lines).records;
}

}  // namespace

std::string SpectrumReferenceFileName(SpectrumReferenceKind kind, int languageCode) {
  const char* prefix = languageCode == kLanguageNorwegian ? "no" : "en";
  const char* name = "msfrag";
  switch (kind) {
    case SpectrumReferenceKind::MsFragments: name = "msfrag"; break;
    case SpectrumReferenceKind::IrBands: name = "irdata"; break;
    case SpectrumReferenceKind::ProtonShifts: name = "hnmr"; break;
    case SpectrumReferenceKind::CarbonShifts: name = "cnmr"; break;
  }
  return std::string("dats\\datfiles\\atomdata\\") + prefix + name + ".dat";
}

float ReadDecimalText(const std::string& text) {
  const double value = AtoF(text);
  if (!(value == value)) return 0;
  return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}

bool HasDigitInFirst40(const std::string& text) {
  const std::size_t end = std::min<std::size_t>(text.size(), 40);
  return std::any_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::vector<MsFragmentRecord> LoadMsFragments(const std::filesystem::path& path) {
  std::vector<MsFragmentRecord> records;
  for (const FileRecord& record : ReadRecords(path)) {
    MsFragmentRecord fragment;
    fragment.formula = RecordLine(record, 1);
    fragment.mass = ReadDecimalText(RecordLine(record, 2));
    fragment.assignment = RecordLine(record, 4);
    records.push_back(std::move(fragment));
  }
  return records;
}

std::vector<IrBandRecord> LoadIrBands(const std::filesystem::path& path) {
  std::vector<IrBandRecord> records;
  for (const FileRecord& record : ReadRecords(path)) {
    IrBandRecord bands;
    bands.assignment = RecordLine(record, 1);
    for (int band = 0; band < kIrBandCount; ++band) {
      const std::string& lower = RecordLine(record, 4 + 2 * band);
      bands.lower[band] = ReadDecimalText(lower);
      bands.upper[band] = ReadDecimalText(RecordLine(record, 5 + 2 * band));
      if (HasDigitInFirst40(lower)) ++bands.definedBands;
    }
    records.push_back(std::move(bands));
  }
  return records;
}

std::vector<NmrShiftRecord> LoadNmrShifts(const std::filesystem::path& path) {
  std::vector<NmrShiftRecord> records;
  for (const FileRecord& record : ReadRecords(path)) {
    NmrShiftRecord shifts;
    shifts.assignment = RecordLine(record, 1);
    shifts.tolerance = ReadDecimalText(RecordLine(record, 3));
    for (int line = 4; line < 4 + kNmrShiftLines; ++line) {
      const std::string& text = RecordLine(record, line);
      if (HasDigitInFirst40(text)) shifts.shifts.push_back(ReadDecimalText(text));
    }
    records.push_back(std::move(shifts));
  }
  return records;
}
