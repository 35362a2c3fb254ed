// The fonts the solubility and weak acid/base dialogs give their controls: large brackets around the
// concentrations, small column captions.
#pragma once

#include "framework/control_setup.h"

inline constexpr ControlFont kBracketFont{"Helv", -24};
inline constexpr ControlFont kCaptionFont{"Helv", -11};
