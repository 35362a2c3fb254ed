// Fonts that the dialogs' control set-ups give their controls.
#pragma once

#include "framework/control_setup.h"

inline constexpr ControlFont kFixedsys12{"Fixedsys", -12};
inline constexpr ControlFont kHelv11Bold{"Helv", -11, FW_BOLD};
inline constexpr ControlFont kHelv16Bold{"Helv", -16, FW_BOLD};
inline constexpr ControlFont kHelv19{"Helv", -19};
inline constexpr ControlFont kHelv24{"Helv", -24};
