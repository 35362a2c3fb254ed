// Repeated substring replacement within a bounded text.
#pragma once

#include <string>
#include <string_view>

// Replaces the first occurrence of find by replacement, pass after pass, while the text would stay below
// 250 characters. A pass that finds find at the same offset as the pass before is the last one. With
// dropLineFeeds 1 every replacement also drops the line feeds of the text. Returns 1 when anything was
// replaced.
int ReplaceAll(std::string& text, std::string_view find, std::string_view replacement, int dropLineFeeds);
