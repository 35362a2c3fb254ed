// The unit groups of the conversions dialog: per group its edit fields in order, each with the factor that
// turns a value in its unit into the group's first unit. Temperature converts by formulas instead.
#pragma once

#include <array>
#include <span>

struct ConversionUnit {
  int fieldId;
  double factor;
};

// Kelvin, Celsius, Fahrenheit.
inline constexpr std::array<int, 3> kTemperatureFields = {101, 102, 103};

// Pressure, energy, power, force, length and mass, in the order they are converted.
extern const std::array<std::span<const ConversionUnit>, 6> kConversionGroups;
