// The order of a sorted list's texts: Windows-1252 bytes compared with the letters folded to lower case, a
// text's end (its NUL) before any byte, so that a text comes before the longer ones it begins. A batch of texts
// is sorted in that order with texts that fold alike by their addresses, which is the order they came in.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/controls/list_texts.h"

// Negative, zero or positive as the NUL-ended text `a` sorts before, with or after `b`.
int FoldedCompare(const char* a, const char* b);
inline bool FoldedLess(const char* a, const char* b) { return FoldedCompare(a, b) < 0; }
// The same for the first prefix.size() bytes of `text` (all of it when it is shorter) against `prefix`, which
// holds no NUL: zero when `text` begins with `prefix`.
int FoldedPrefixCompare(const char* text, std::string_view prefix);

// Sorts the addresses of texts held in `texts`. Besides the addresses it takes 8 bytes per address up to
// 512 KiB, or a byte per address when that is more.
void SortFolded(std::span<std::uint32_t> addresses, const ListTexts& texts);
