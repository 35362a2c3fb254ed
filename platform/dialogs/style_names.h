// Style names as dialog templates write them ("WS_TABSTOP", "BS_DEFPUSHBUTTON"), with their values: the
// window and dialog styles, then those of the standard control classes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/style_name.h"
#include "platform/resources/dialog_template.h"
#include "platform/types.h"

// Case does not matter.
std::optional<DWORD> StyleValue(std::string_view name);
// Starts from `base`, ors each token in and clears each NOT token. None with `error` naming the first unknown
// style name.
std::optional<DWORD> ResolveStyle(const std::vector<StyleToken>& tokens, DWORD base, std::string* error);
