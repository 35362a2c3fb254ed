#include "ptable/element_texts_logic.h"

#include <array>

#include "base/numbers.h"
#include "chemcore/language.h"

namespace {

struct Words {
  const char* norwegian;
  const char* english;
};

const char* InLanguage(const Words& words) {
  return LanguageCode == kLanguageEnglish ? words.english : words.norwegian;
}

constexpr std::array<Words, 8> kCrystalStructures{{
    {"Flatsentrert kubisk", "Cubic, face centered"},
    {"Romsentrert kubisk", "Cubic, body centered"},
    {"Kubisk", "Cubic"},
    {"Heksagonal", "Hexagonal"},
    {"Rombisk", "Rhombohedral"},
    {"Tetragonal", "Tetragonal"},
    {"Orthorombisk", "Orthorhombic"},
    {"Monoklin", "Monoclinic"},
}};

constexpr int kShownOxidationStates = 5;
constexpr float kAbsoluteZero = -273.15f;
constexpr float kRoomTemperature = 20.0f;

}  // namespace

std::string FloatValueText(float value, const char* format, MissingBound bound) {
  switch (bound) {
    case MissingBound::kNever:
      break;
    case MissingBound::kZero:
      if (value <= 0.0f) return {};
      break;
    case MissingBound::kNoValue:
      if (value <= kNoValue) return {};
      break;
    case MissingBound::kNoTemperature:
      if (value <= kNoTemperature) return {};
      break;
  }
  return FormatPrintf(format, static_cast<double>(value));
}

std::string ElementNameText(int atomicNumber) {
  std::string english;
  if (GetEnglishElementName(english, atomicNumber)) return english;
  return ElementTable[atomicNumber - 1].name;
}

std::string AcidBaseText(std::uint8_t code) {
  if (code == 3 || code == 4) return InLanguage({"Sur", "Acidic"});
  if (code == 5) return InLanguage({"Amfot.", "Amphot."});
  if (code >= 6 && code <= 8) return InLanguage({"Basisk", "Basic"});
  return {};
}

std::string CrystalStructureText(std::uint8_t code) {
  if (code < 1 || code > kCrystalStructures.size()) return {};
  return InLanguage(kCrystalStructures[code - 1]);
}

std::string OxidationStatesText(const ElementRecord& element) {
  std::string text;
  for (int i = 0; i < kShownOxidationStates && element.oxidationStates[i] != 0; ++i) {
    if (i > 0) text += ',';
    text += FormatPrintf("%d", element.oxidationStates[i]);
  }
  return text;
}

std::string PhaseText(float meltingPoint, float boilingPoint) {
  if (boilingPoint > kAbsoluteZero && boilingPoint < kRoomTemperature) return InLanguage({"Gass", "Gas"});
  if (meltingPoint > kAbsoluteZero && meltingPoint <= kRoomTemperature) return InLanguage({"Veske", "Liquid"});
  if (meltingPoint > kRoomTemperature) return InLanguage({"Fast", "Solid"});
  return {};
}
