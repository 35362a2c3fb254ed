// The dictionary: words with an explanation each, one file per language ("nooliste.dat" / "enoliste.dat"),
// 9 lines per entry: the word, an empty line, the text on one line with BEL for each line break, six empty
// lines.
#pragma once

#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"

inline constexpr std::size_t kDictionaryWordLength = 251;
inline constexpr std::size_t kDictionaryTextLength = 3996;
inline constexpr std::size_t kDictionaryBufferSize = 3998;
inline constexpr int kDictionaryEntryLines = 9;

std::string DictionaryFileName(int languageCode);
RecordListEditorConfig DictionaryEditorConfig(int languageCode);

// The message for a word longer than the 251 characters stored, or a text longer than the 3996 characters the
// store reads of its field (a line break counts 2); empty when both fit. A hand-edited file, or a text stored
// with a blank before its backslash, shows more than that.
std::string DictionaryTooLongMessage(const std::string& word, const std::string& text);

// The text as stored: of its first 3996 characters those of code 32 and above, tabs and line feeds, each line
// feed as BEL ("a\r\nb" becomes "a\ab"); a blank goes in front of a leading backslash.
std::string DictionaryStoredText(const std::string& text);
// The stored text as shown: each BEL a CR LF while the length plus the BELs turned stays below 3997, then a
// bare LF.
std::string DictionaryShownText(const std::string& stored);
// Record lines 1-9 of an entry.
std::vector<std::string> DictionaryEntryFields(const std::string& word, const std::string& text);
