// The weak acid/base dialog under the test driver: its field ids and helpers that fill the equation and the
// given values, press Calculate and read the computed values.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/support/dialog_fixture.h"

inline constexpr int kFormula = 10193, kConjugate = 10197, kIon = 10196;
inline constexpr int kH = 10261, kA = 10262, kC = 10263, kK = 10198, kPH = 10264, kQ = 10265, kR = 10266;
inline constexpr int kResultH = 10268, kResultA = 10269, kResultC = 10270, kResultK = 10271, kResultPK = 10277,
                     kResultPH = 10267;
inline constexpr int kCalculate = 10260, kErase = 167, kFirstExample = 160, kOpenEditor = 100;

class WeakAcidBaseDialog : public ToolDialogTest {
 protected:
  // Sets the equation and the given values; every value not named is emptied. No focus moves.
  void Fill(const char* formula, const char* ion, const char* conjugate, const std::map<int, std::string>& values) {
    Put(kFormula, formula);
    Put(kIon, ion);
    Put(kConjugate, conjugate);
    for (const int id : {kH, kA, kC, kK, kPH, kQ, kR}) Put(id, values.contains(id) ? values.at(id) : "");
  }
  // Presses Calculate; the first line of each message box shown, in order.
  std::vector<std::string> Calculate() {
    Click(kCalculate);
    std::vector<std::string> firstLines;
    while (const auto box = TakeMessageBox()) firstLines.push_back(box->substr(0, box->find('\n')));
    return firstLines;
  }
  // H, A, C, K, pK, pH as shown.
  std::vector<std::string> Results() {
    return {Text(kResultH), Text(kResultA), Text(kResultC), Text(kResultK), Text(kResultPK), Text(kResultPH)};
  }
};
