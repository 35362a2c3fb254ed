// The three editors of the spectroscopy reference files: their list-editor set-up, their checks before a
// record is stored, and the record lines they write.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"

inline constexpr int kIrRangeFields = 16;  // lower and upper wavenumber of eight bands
inline constexpr std::size_t kIrRangeLength = 35;
inline constexpr std::size_t kMsFormulaLength = 78;
inline constexpr std::size_t kReferenceTextLength = 251;

// The kinds that choose the NMR editor's file: 3 the 1H file, 4 the 13C file.
inline constexpr int kSpectrumKindProton = 3;
inline constexpr int kSpectrumKindCarbon = 4;

RecordListEditorConfig IrBandEditorConfig(int languageCode);
RecordListEditorConfig MsFragmentEditorConfig(int languageCode);
RecordListEditorConfig NmrShiftEditorConfig(int languageCode, int spectrumKind);

using IrRanges = std::array<std::string, kIrRangeFields>;

// Pair by pair, up to the first that fails: a number error, a negative value, or one value of a pair missing.
// When all pass, each pair with its upper value below its lower one has its texts exchanged (without blanks).
struct IrRangeCheck {
  std::string message;  // empty when the ranges may be stored
  IrRanges ranges;
};
IrRangeCheck CheckIrRanges(const IrRanges& ranges, int languageCode);

// The isotope formula's mass (summed in double) with "%f", or the formula-error message.
struct MsFormulaCheck {
  std::string message;
  std::string massText;
};
MsFormulaCheck CheckMsFormula(const std::string& formula, int languageCode);

// The tolerance and every shift in turn; the message of the last check that fails (number error, value
// outside -1000..1000, negative tolerance), empty when all pass.
std::string CheckNmrFields(const std::string& tolerance, const std::vector<std::string>& shifts, int languageCode);

// What the IR and MS editors' fields take, for a field longer than its line is stored (the NMR editor's all
// take kReferenceTextLength).
std::string IrTextTooLongMessage();
std::string MsTextTooLongMessage();

std::vector<std::string> IrBandRecordFields(const std::string& assignment, const std::string& comment,
                                            const IrRanges& ranges);
std::vector<std::string> MsFragmentRecordFields(const std::string& formula, const std::string& mass,
                                                const std::string& assignment);
std::vector<std::string> NmrShiftRecordFields(const std::string& assignment, const std::string& comment,
                                              const std::string& tolerance, const std::vector<std::string>& shifts);
