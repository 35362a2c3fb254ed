// The element the properties window shows: the atomic number (1-103) of the periodic table's element button
// that had the focus when the table's activation last changed; 0 until then.
#pragma once

#include <cstdint>

extern std::int32_t SelectedElement;
