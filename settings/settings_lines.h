// The layout of the settings file: which line holds which setting. A line the table does not name holds "0".
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

// A fixed text (the marker and the key lines, written but never read) or the setting the line stores.
using SettingsLineContent = std::variant<std::string_view, std::int32_t*, std::uint8_t*, double*, std::string*>;

// The values an int32 setting that drives a loop or a size may take, so that no settings file can make a tool
// run without end; a value read outside them gives the setting its built-in value.
struct SettingRange {
  std::int32_t lowest;
  std::int32_t highest;
  std::int32_t builtIn;
};

struct SettingsLine {
  int number;  // 1 is the first line of the file
  SettingsLineContent content;
  std::optional<SettingRange> range = std::nullopt;
};

inline constexpr int kSettingsLineCount = 100;
inline constexpr int kLastReadSettingsLine = 95;

// The lines that hold something other than "0", in file order.
std::span<const SettingsLine> SettingsLines();

// The line `number`, or nullptr for a "0" line.
const SettingsLine* FindSettingsLine(int number);
