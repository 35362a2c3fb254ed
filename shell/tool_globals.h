// State that tools hand over to each other through the program's life.
#pragma once

#include <cstdint>

// 1 from the program's start until the function plot's first initialisation clears it: the client form's
// set-up presses the function-plot button once, and that first run ends before it is shown.
extern std::int32_t FirstStartFlag;
