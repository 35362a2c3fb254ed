/*
 * Holds the process-wide language code, Norwegian unless changed.
 */
#include "chemcore/language.h"

std::int32_t LanguageCode = kLanguageNorwegian;
