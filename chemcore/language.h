// The user's language, read from the settings file: 47 Norwegian (built in) or 44 English.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kLanguageNorwegian = 47;
inline constexpr std::int32_t kLanguageEnglish = 44;

extern std::int32_t LanguageCode;
