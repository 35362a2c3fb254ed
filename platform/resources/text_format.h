// The line syntax shared by the resource text files: words, numbers (decimal, 0x hex, leading '-'), quoted
// texts with \" \\ \t \n \r escapes, and '#' comments. Texts are UTF-8 in the file and come out as
// Windows-1252; a character the code page lacks is an error.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct TextToken {
  enum class Kind { Word, Number, Text };
  Kind kind;
  std::string text;  // the word, or the decoded text
  long long number = 0;
};

// The tokens of one line; none with `error` set when the line is malformed.
std::optional<std::vector<TextToken>> TokenizeResourceLine(std::string_view line, std::string* error);

// Calls `handle(tokens, problem)` for every line with tokens; stops at the first failure (a tokenizer
// error or `handle` returning false with `error` set) and prefixes "line N: ".
template <typename Handle>
bool ForEachResourceLine(std::string_view text, std::string* error, Handle handle) {
  int number = 0;
  while (!text.empty()) {
    ++number;
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    std::string problem;
    auto tokens = TokenizeResourceLine(line, &problem);
    if (tokens && (tokens->empty() || handle(*tokens, &problem))) continue;
    if (error) *error = "line " + std::to_string(number) + ": " + problem;
    return false;
  }
  return true;
}

bool IsWord(const TextToken& token, std::string_view upperCaseWord);
