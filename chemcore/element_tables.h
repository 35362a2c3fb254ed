// Compiled-in element data for hydrogen (Z 1) to lawrencium (Z 103).
// Row k of every table belongs to atomic number k + 1. Texts are Windows-1252.
#pragma once

#include <array>
#include <cstdint>
#include <string>

inline constexpr int kElementCount = 103;
inline constexpr int kIsotopeSlotCount = 10;
inline constexpr int kOxidationStateCount = 8;

// "No value" markers. Temperatures hold a value only above kNoTemperature,
// density and electronegativity only above kNoValue, the other floats only above 0.
inline constexpr float kNoTemperature = -999.0f;
inline constexpr float kNoValue = -1.0f;
inline constexpr std::uint8_t kNoCode = 255;

struct ElementRecord {
  const char* name;  // Norwegian where it differs from English
  const char* symbol;
  std::int32_t atomicNumber;
  float atomicWeight;       // u; mass number of a long-lived isotope when none is stable
  float meltingPoint;       // degrees C
  float boilingPoint;       // degrees C
  float density;            // g/cm3, liquid density for the gases
  float electronegativity;  // Pauling
  // Most common first; the list ends at the first 0.
  std::array<std::int8_t, kOxidationStateCount> oxidationStates;
  float covalentRadius;           // 1E-10 m
  float atomicRadius;             // 1E-10 m
  float atomicVolume;             // cm3/mol
  float ionisationPotential;      // V
  float specificHeat;             // J/(g K)
  float heatOfVaporisation;       // kJ/mol
  float heatOfFusion;             // kJ/mol
  float electricalConductivity;   // 1E6 /(Ohm cm)
  float thermalConductivity;      // W/(cm K)
  std::uint8_t acidBaseCode;      // 3-4 acidic, 5 amphoteric, 6-8 basic, 255 none
  std::uint8_t crystalStructure;  // 1-8, 255 none
};

// Stable isotopes in slots 0..count-1 by falling abundance (ties by rising mass);
// unused slots hold 0. The slot number identifies the isotope everywhere.
struct IsotopeRecord {
  std::uint8_t count;
  std::array<float, kIsotopeSlotCount> abundance;  // percent
  std::array<float, kIsotopeSlotCount> mass;       // u
};

struct ElectronConfigRecord {
  const char* configuration;  // such as "[Ar]3d^5 4s^1"
};

extern const std::array<ElementRecord, kElementCount> ElementTable;
extern const std::array<IsotopeRecord, kElementCount> IsotopeTable;
extern const std::array<ElectronConfigRecord, kElementCount> ElectronConfigTable;

// Mass number of an isotope slot: its mass rounded to the nearest whole number (0 for an empty slot).
inline int IsotopeMassNumber(const IsotopeRecord& record, int slot) {
  return static_cast<int>(record.mass[slot] + 0.5f);
}

inline bool HasTemperatureValue(float value) { return value > kNoTemperature; }
inline bool HasDensityOrElectronegativityValue(float value) { return value > kNoValue; }
inline bool HasPropertyValue(float value) { return value > 0.0f; }

// When LanguageCode is 44 (English), writes the English name of an element whose table name is
// Norwegian and returns true. Otherwise leaves `out` empty and returns false: the table name stands.
bool GetEnglishElementName(std::string& out, int atomicNumber);
