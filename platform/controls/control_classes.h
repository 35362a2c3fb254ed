// The standard control classes ("Static", "Button", "Edit", "ListBox", "ComboBox", "ScrollBar") as a set.
#pragma once

#include <optional>
#include <string_view>

#include "platform/types.h"

// Registers every standard control class that is not registered yet; cheap when all are.
void RegisterStandardControlClasses();
// The value of a control style name (BS_, SS_, ES_, LBS_, CBS_, SBS_), upper case.
std::optional<DWORD> ControlStyleValue(std::string_view name);
