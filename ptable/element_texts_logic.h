// The texts of one element's values as the periodic table and the element properties window show them: the
// name and the coded values in the program's language, and numbers that are empty where a value is missing.
#pragma once

#include <cstdint>
#include <string>

#include "chemcore/element_tables.h"

// Values at or below the bound are missing and give the empty text.
enum class MissingBound : std::uint8_t {
  kNever,          // always shown
  kZero,           // <= 0
  kNoValue,        // <= -1.0
  kNoTemperature,  // <= -999.0
};

// The value printed with the format ("%f", "%.4f"), or empty when it is missing by the bound.
std::string FloatValueText(float value, const char* format, MissingBound bound);

// The English name when the language is English and the table's name is Norwegian, else the table's name.
std::string ElementNameText(int atomicNumber);

// "Sur" / "Acidic" (3, 4), "Amfot." / "Amphot." (5), "Basisk" / "Basic" (6-8); empty for other codes.
std::string AcidBaseText(std::uint8_t code);

// The crystal structure of codes 1-8; empty for other codes.
std::string CrystalStructureText(std::uint8_t code);

// At most the first five oxidation states in stored order up to the first 0, joined by "," ("3,-3,5,4,2").
std::string OxidationStatesText(const ElementRecord& element);

// Gas, liquid or solid at 20 degrees C from the melting and boiling points; empty when neither says.
std::string PhaseText(float meltingPoint, float boilingPoint);
