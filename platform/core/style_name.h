// A style's name as resource texts write it ("WS_TABSTOP", "BS_DEFPUSHBUTTON") and its value.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/types.h"

struct StyleName {
  std::string_view name;
  DWORD value;
};

// The value named exactly `name` in `names`.
inline std::optional<DWORD> FindStyleName(std::span<const StyleName> names, std::string_view name) {
  for (const StyleName& style : names) {
    if (style.name == name) return style.value;
  }
  return std::nullopt;
}
