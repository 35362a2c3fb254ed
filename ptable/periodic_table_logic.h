// The periodic table's property choice and the text every value box shows for it.
#pragma once

#include <string>

inline constexpr int kElementButtonBaseId = 100;  // element Z has button 100 + Z
inline constexpr int kValueBoxBaseId = 500;       // and value box 500 + Z

// Property radios: 604-623, 625 and 696 (there is no 624).
inline constexpr int kAtomicNumberProperty = 604;
inline constexpr int kLastRowProperty = 625;
inline constexpr int kAtomicVolumeProperty = 696;
bool IsPeriodicTableProperty(int id);

// The stored choice when it names a property radio, else "Atomnummer".
int ValidPeriodicTableProperty(int stored);

// The value box text of element Z for a property radio; empty where the value is missing.
std::string PeriodicTableValueText(int property, int atomicNumber);
