#include "settings/settings.h"

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "base/numbers.h"
#include "base/paths.h"
#include "chemcore/record_files.h"
#include "chemcore/record_list_messages.h"
#include "settings/settings_lines.h"

namespace fs = std::filesystem;

namespace {

// The file is read in pieces of at most 77 characters; a longer line counts as two.
constexpr std::size_t kSettingsReadBuffer = 78;

// Lets std::visit take one lambda per alternative of the content variant.
template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

fs::path SettingsPath(const fs::path& folder) { return folder / MapDataPath(kSettingsFileName, folder); }

// Outside the float range the value is no number for this setting.
double ToRealSetting(double value) { return std::fabs(value) <= FLT_MAX ? value : 0.0; }

// Line breaks become spaces so the text stays on one line and the numbers of later lines do not
// shift.
std::string StoredText(std::string_view text) {
  std::string stored(text.substr(0, kSpectrumFormulaTextMax));
  for (char& c : stored)
    if (c == '\r' || c == '\n') c = ' ';
  return stored;
}

// With range 1 to 10 and built-in 5, 12 gives 5; without a range the value is kept.
std::int32_t Bounded(std::int32_t value, const std::optional<SettingRange>& range) {
  if (!range || (value >= range->lowest && value <= range->highest)) return value;
  return range->builtIn;
}

void ApplyLine(const SettingsLine& line, std::string_view text) {
  // A fixed-text line takes nothing from the file; each pointer alternative parses the text into
  // its own type.
  std::visit(Overloaded{
                 [](std::string_view) {},
                 [&](std::int32_t* value) { *value = Bounded(AtoI(text), line.range); },
                 [text](std::uint8_t* value) { *value = static_cast<std::uint8_t>(AtoI(text)); },
                 [text](double* value) { *value = ToRealSetting(AtoF(text)); },
                 [text](std::string* value) { *value = text.substr(0, kSpectrumFormulaTextMax); },
             },
             line.content);
}

std::string LineText(const SettingsLine& line) {
  return std::visit(Overloaded{
                        [](std::string_view fixed) { return std::string(fixed); },
                        [](const std::int32_t* value) { return FormatPrintf("%d", *value); },
                        [](const std::uint8_t* value) { return FormatPrintf("%d", *value); },
                        [](const double* value) { return FormatFixedReadingBack(*value); },
                        [](const std::string* value) { return StoredText(*value); },
                    },
                    line.content);
}

}  // namespace

void ReadSettings(const fs::path& folder) {
  // Reading ends after the last line that holds a setting.
  const std::optional<std::vector<std::string>> lines =
      ReadListFileLines(SettingsPath(folder), kSettingsReadBuffer, kLastReadSettingsLine);
  // With no readable file every setting keeps its current value.
  if (!lines) return;
  // Line numbers start at 1, matching FindSettingsLine.
  for (int number = 1; number <= static_cast<int>(lines->size()); ++number)
    ApplySettingText(number, (*lines)[number - 1]);
}

void ApplySettingText(int number, std::string_view stored) {
  // "12\0xyz" gives "12"; an empty result leaves the setting unchanged.
  const std::string_view text = stored.substr(0, stored.find('\0'));  // a NUL ends what the line holds
  if (text.empty() || number > kLastReadSettingsLine) return;
  if (const SettingsLine* line = FindSettingsLine(number)) ApplyLine(*line, text);
}

std::string SettingsFileText() {
  std::string text;
  for (int number = 1; number <= kSettingsLineCount; ++number) {
    const SettingsLine* line = FindSettingsLine(number);
    text += line ? LineText(*line) : "0";
    text += '\n';
  }
  return text;
}

bool WriteSettings(const fs::path& folder, WriteFunction write) { return SaveSettingsFile(folder, write) == 0; }

int SaveSettingsFile(const fs::path& folder, WriteFunction write) {
  int reason = 0;
  if (RewriteFileKeepingByteOrderMark(SettingsPath(folder), SettingsFileText(), nullptr, &reason, write)) return 0;
  // A failure without a reason reports EIO, so a failed write never returns 0.
  return reason != 0 ? reason : EIO;
}

std::string SettingsWriteErrorMessage(const fs::path& folder) { return SettingsWriteErrorMessage(folder, 0); }

std::string SettingsWriteErrorMessage(const fs::path& folder, int reason) {
  const std::string name = MapDataPath(kSettingsFileName, folder).generic_string();
  std::error_code ignored;
  // A failing check counts as no file, which gives the new-file message.
  if (fs::is_regular_file(SettingsPath(folder), ignored)) return WriteErrorMessage(name, reason);
  return NewFileWriteErrorMessage(name, reason);
}
