// The generated layers of the three spectroscopy reference editors (templates "MASSIRDAT", "MASSMSDAT",
// "MASSNMR"): grey labels and groups.
#pragma once

#include "framework/generated_dialog.h"

inline constexpr ControlSetup kMassirdatControls[] = {{100, 114, Grey()}};
inline constexpr DialogSetup kMassirdatSetup{kMassirdatControls};
inline constexpr ControlSetup kMassmsdatControls[] = {{107, 111, Grey()}, {10375, 10375, Grey()}};
inline constexpr DialogSetup kMassmsdatSetup{kMassmsdatControls};
inline constexpr ControlSetup kMassnmrControls[] = {{100, 116, Grey()}};
inline constexpr DialogSetup kMassnmrSetup{kMassnmrControls};
