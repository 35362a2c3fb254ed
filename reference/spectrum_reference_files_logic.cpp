/*
 * Names the four reference files per language and reads each into typed records. LoadRecords reads
 * the file's lines, splits them into records and passes each through a kind-specific parser that
 * takes the lines it needs by 1-based number. Numbers are read with ReadDecimalNumber, which turns
 * NaN into 0 and clamps to the float range so the float conversion stays finite.
 */
#include "reference/spectrum_reference_files_logic.h"

#include <algorithm>
#include <cctype>
#include <cfloat>

#include "base/numbers.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"

namespace {

// Each record of the file read by `parse`; none, and why in *error, when the file could not be read.
template <typename Record>
std::vector<Record> LoadRecords(const std::filesystem::path& path, Record (*parse)(const FileRecord&), int* error) {
  std::vector<Record> records;
  const auto lines = ReadListFileLines(path, kListFileBufferSize, kAllPieces, error);
  // A file that could not be read gives an empty vector; the reason is already in *error.
  if (!lines) return records;
  for (const FileRecord& record : SplitRecords(*lines).records) records.push_back(parse(record));
  return records;
}

MsFragmentRecord MsFragmentOf(const FileRecord& record) {
  return {RecordLine(record, 1), ReadDecimalText(RecordLine(record, 2)), RecordLine(record, 4)};
}

IrBandRecord IrBandsOf(const FileRecord& record) {
  IrBandRecord bands;
  bands.assignment = RecordLine(record, 1);
  for (int band = 0; band < kIrBandCount; ++band) {
    const std::string& lower = RecordLine(record, 4 + 2 * band);
    bands.lower[band] = ReadDecimalText(lower);
    bands.upper[band] = ReadDecimalText(RecordLine(record, 5 + 2 * band));
    if (HasDigitInFirst40(lower)) ++bands.definedBands;
  }
  return bands;
}

NmrShiftRecord NmrShiftsOf(const FileRecord& record) {
  NmrShiftRecord shifts;
  shifts.assignment = RecordLine(record, 1);
  shifts.tolerance = ReadDecimalText(RecordLine(record, 3));
  for (int line = 4; line < 4 + kNmrShiftLines; ++line) {
    const std::string& text = RecordLine(record, line);
    if (HasDigitInFirst40(text)) shifts.shifts.push_back(ReadDecimalText(text));
  }
  return shifts;
}

}  // namespace

std::string SpectrumReferenceFileName(SpectrumReferenceKind kind, int languageCode) {
  const char* prefix = languageCode == kLanguageNorwegian ? "no" : "en";
  // Any kind outside the four cases keeps "msfrag".
  const char* name = "msfrag";
  switch (kind) {
    case SpectrumReferenceKind::MsFragments: name = "msfrag"; break;
    case SpectrumReferenceKind::IrBands: name = "irdata"; break;
    case SpectrumReferenceKind::ProtonShifts: name = "hnmr"; break;
    case SpectrumReferenceKind::CarbonShifts: name = "cnmr"; break;
  }
  // IrBands in Norwegian gives "dats\datfiles\atomdata\noirdata.dat".
  return std::string("dats\\datfiles\\atomdata\\") + prefix + name + ".dat";
}

double ReadDecimalNumber(const std::string& text) {
  const double value = AtoF(text);
  // NaN is the only value unequal to itself.
  if (!(value == value)) return 0;
  return std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX));
}

float ReadDecimalText(const std::string& text) { return static_cast<float>(ReadDecimalNumber(text)); }

bool HasDigitInFirst40(const std::string& text) {
  // A text shorter than 40 characters is scanned whole.
  const std::size_t end = std::min<std::size_t>(text.size(), 40);
  return std::any_of(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end),
                     [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
}

std::vector<MsFragmentRecord> LoadMsFragments(const std::filesystem::path& path, int* error) {
  return LoadRecords(path, MsFragmentOf, error);
}

std::vector<IrBandRecord> LoadIrBands(const std::filesystem::path& path, int* error) {
  return LoadRecords(path, IrBandsOf, error);
}

std::vector<NmrShiftRecord> LoadNmrShifts(const std::filesystem::path& path, int* error) {
  return LoadRecords(path, NmrShiftsOf, error);
}
