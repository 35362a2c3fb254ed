// The client form's feature buttons: each with its picture, its labels (with their English texts) and the
// tool it starts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "shell/tool_run_functions.h"

struct ClientLabel {
  int id = 0;                     // 0: no second label
  const char* english = nullptr;  // null: the label keeps its text in English too
};

struct ClientFeature {
  int button;
  const char* bitmap;
  std::array<ClientLabel, 2> labels;
  RunFunction run;
};

// In the form's tab order.
std::span<const ClientFeature> ClientFeatures();
const ClientFeature* FindClientFeature(int button);

// The button that the start-up feature of the settings presses; none for values that name no feature.
std::optional<int> StartupFeatureButton(std::int32_t feature);
