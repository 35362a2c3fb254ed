// Set when one of the lists that another dialog shows (stored equations, named formulas, redox data,
// thermochemical equations) has been rewritten; the showing dialog reloads its list and clears it.
#pragma once

#include <cstdint>

extern std::int32_t ListChangedFlag;
