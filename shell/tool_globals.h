// State that tools hand over to each other through the program's life.
#pragma once

#include <cstdint>
#include <string>

// 1 from the program's start until the function plot's first initialisation clears it: the client form's
// set-up presses the function-plot button once, and that first run ends before it is shown.
extern std::int32_t FirstStartFlag;

// The chemical database's current formula, which the formula information window parses when activated
// (at most kFormulaInfoTextMax characters are kept), and whether that window is open (0 or 1).
inline constexpr std::size_t kFormulaInfoTextMax = 255;
extern std::string FormulaInfoText;
extern std::int32_t FormulaInfoOpen;
