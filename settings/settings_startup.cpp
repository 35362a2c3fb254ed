#include "settings/settings_startup.h"

namespace {

constexpr int kNoFeatureRadio = 106;
constexpr int kRadioIdOffset = 100;

bool NamesRadio(std::int32_t feature) { return (feature >= 1 && feature <= 4) || (feature >= 10 && feature <= 13); }

}  // namespace

std::optional<int> StartupFeatureRadio(std::int32_t feature) {
  if (feature <= 0) return kNoFeatureRadio;
  if (NamesRadio(feature)) return feature + kRadioIdOffset;
  return std::nullopt;
}

std::int32_t StartupFeatureFromRadios(const std::function<bool(int radioId)>& isChecked) {
  std::int32_t feature = 5;  // when none of 101-104 is checked
  for (int radio = 101; radio <= 104; ++radio) {
    if (isChecked(radio)) {
      feature = radio - kRadioIdOffset;
      break;
    }
  }
  if (isChecked(kNoFeatureRadio)) feature = 0;
  for (int radio = 110; radio <= 113; ++radio)
    if (isChecked(radio)) feature = radio - kRadioIdOffset;
  return feature;
}
