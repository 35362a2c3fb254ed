// The start-up feature as Setup's radio group shows it: radio 106 is "none", every other radio's id is the
// feature number plus 100.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// The radio to check for `feature`, or none when no radio stands for it.
std::optional<int> StartupFeatureRadio(std::int32_t feature);

// The feature the checked radios give: the first checked of 101-104 gives 1-4 (none of them 5), then 106, 110,
// 111, 112 and 113, each when checked, override with 0, 10, 11, 12 and 13.
std::int32_t StartupFeatureFromRadios(const std::function<bool(int radioId)>& isChecked);
