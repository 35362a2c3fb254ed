#include "shell/settings.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <optional>
#include <variant>
#include <vector>

#include "base/numbers.h"
#include "base/paths.h"
#include "chemcore/record_files.h"
#include "chemcore/record_list_messages.h"
#include "shell/settings_lines.h"

namespace fs = std::filesystem;

namespace {

// The file is read in pieces of at most 77 characters; a longer line counts as two.
constexpr std::size_t kSettingsReadBuffer = 78;

template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

fs::path SettingsPath(const fs::path& folder) { return folder / MapDataPath(kSettingsFileName, folder); }

// Outside the float range the value is no number for this setting.
float ToFloatSetting(double value) { return std::fabs(value) <= FLT_MAX ? static_cast<float>(value) : 0.0f; }

std::string StoredText(std::string_view text) {
  std::string stored(text.substr(0, kSpectrumFormulaTextMax));
  for (char& c : stored)
    if (c == '\r' || c == '\n') c = ' ';
  return stored;
}

void ApplyLine(const SettingsLine& line, std::string_view text) {
  std::visit(Overloaded{
                 [](std::string_view) {},
                 [text](std::int32_t* value) { *value = AtoI(text); },
                 [text](std::uint8_t* value) { *value = static_cast<std::uint8_t>(AtoI(text)); },
                 [text](float* value) { *value = ToFloatSetting(AtoF(text)); },
                 [text](std::string* value) { *value = text.substr(0, kSpectrumFormulaTextMax); },
             },
             line.content);
}

std::string LineText(const SettingsLine& line) {
  return std::visit(Overloaded{
                        [](std::string_view fixed) { return std::string(fixed); },
                        [](const std::int32_t* value) { return FormatPrintf("%d", *value); },
                        [](const std::uint8_t* value) { return FormatPrintf("%d", *value); },
                        [](const float* value) { return FormatPrintf("%f", static_cast<double>(*value)); },
                        [](const std::string* value) { return StoredText(*value); },
                    },
                    line.content);
}

}  // namespace

void ReadSettings(const fs::path& folder) {
  const std::optional<std::vector<std::string>> lines = ReadListFileLines(SettingsPath(folder), kSettingsReadBuffer);
  if (!lines) return;
  const int count = std::min(static_cast<int>(lines->size()), kLastReadSettingsLine);
  for (int number = 1; number <= count; ++number) {
    const std::string& text = (*lines)[number - 1];
    if (text.empty()) continue;
    if (const SettingsLine* line = FindSettingsLine(number)) ApplyLine(*line, text);
  }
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

bool WriteSettings(const fs::path& folder, WriteFunction write) {
  return RewriteFileAtomically(SettingsPath(folder), SettingsFileText(), nullptr, write);
}

std::string SettingsWriteErrorMessage(const fs::path& folder) {
  return WriteErrorMessage(MapDataPath(kSettingsFileName, folder).generic_string());
}
