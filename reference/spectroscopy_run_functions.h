// Run functions of the spectroscopy dialog and its reference editors, the dictionary and the qualitative
// analysis. Each runs its dialog modally with the given parent and returns the modal result (-1 after
// message 4001 when it cannot be created).
#pragma once

#include <cstdint>

class CWnd;

int RunSpectroscopyDialog(CWnd* parent);
int RunIrDataDialog(CWnd* parent);
int RunMsDataDialog(CWnd* parent);
// On the 1H file when SpectrumKind is 3, on the 13C file when it is 4.
int RunNmrDataDialog(CWnd* parent);
int RunDictionaryDialog(CWnd* parent);
int RunQualitativeAnalysisDialog(CWnd* parent);

// The reference file the next NMR editor works on: 1 IR, 2 UV, 3 1H, 4 13C; 0 at start, never saved.
extern std::int32_t SpectrumKind;
