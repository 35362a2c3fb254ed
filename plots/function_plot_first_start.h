// The first start of the program presses the function plot's button once; that run ends before it is shown.
#pragma once

#include <cstdint>

// 1 from the program's start until the function plot's first run clears it; never saved.
extern std::int32_t FirstStartFlag;
