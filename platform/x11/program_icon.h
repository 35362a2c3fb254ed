// The program's icon as the _NET_WM_ICON property holds it: for each size, width, height and the pixels as
// 0xAARRGGBB, each in a long (Xlib's 32-bit property format).
#pragma once

#include <string>
#include <vector>

// From the bitmaps TRBN_32 and TRBN_16; empty when neither loads. `error` tells what failed to load.
std::vector<unsigned long> ProgramIconProperty(std::string* error);
