// The four gas equations of the gas equations dialog, each solved for the one field left open.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>

// The group whose field last received the focus: 1 ideal gas, 2 combined gas law, 3 Graham's law, 4 kinetic
// energy; 0 until a field had the focus. Lives for the whole run.
extern std::int32_t GasEquationGroup;

// The group of an edit field (0 for other ids) and the fields of a group in order (empty for other groups).
int GasEquationGroupOf(int fieldId);
std::span<const int> GasEquationFields(int group);

struct GasSolveResult {
  int fieldId = 0;      // the open field that receives `text`; 0 when nothing is written
  std::string text;
  std::string message;  // message box text on failure, else empty
};

// Solves `group` from the texts of its fields (a missing id is empty). Group 0 does nothing.
GasSolveResult SolveGasEquation(int group, const std::map<int, std::string>& fieldTexts);
