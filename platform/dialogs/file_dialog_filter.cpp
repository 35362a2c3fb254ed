#include "platform/dialogs/file_dialog_filter.h"

#include <cstring>

#include "base/cp1252.h"

namespace {

std::vector<std::string> SplitPatterns(std::string_view text) {
  std::vector<std::string> patterns;
  while (!text.empty()) {
    const std::size_t end = text.find(';');
    std::string_view pattern = text.substr(0, end);
    while (!pattern.empty() && pattern.front() == ' ') pattern.remove_prefix(1);
    while (!pattern.empty() && pattern.back() == ' ') pattern.remove_suffix(1);
    if (!pattern.empty()) patterns.emplace_back(pattern);
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
  }
  return patterns;
}

std::vector<FileFilter> PairUp(const std::vector<std::string>& texts) {
  std::vector<FileFilter> filters;
  for (std::size_t i = 0; i + 1 < texts.size(); i += 2) filters.push_back({texts[i], SplitPatterns(texts[i + 1])});
  return filters;
}

}  // namespace

std::vector<FileFilter> ParseFilterList(const char* list) {
  std::vector<std::string> texts;
  while (list && *list) {
    texts.emplace_back(list);
    list += std::strlen(list) + 1;
  }
  return PairUp(texts);
}

std::vector<FileFilter> ParseBarFilter(std::string_view text) {
  std::string list = BarFilterToList(text);
  return ParseFilterList(list.c_str());
}

std::string BarFilterToList(std::string_view text) {
  std::string list(text);
  for (char& c : list) {
    if (c == '|') c = '\0';
  }
  list.append(2, '\0');
  return list;
}

bool MatchesPattern(std::string_view name, std::string_view pattern) {
  // Greedy wildcard matching with one backtrack point for the last "*".
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t star = std::string_view::npos;
  std::size_t resume = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || ToLower1252(pattern[p]) == ToLower1252(name[n]))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      resume = n;
    } else if (star != std::string_view::npos) {
      p = star + 1;
      n = ++resume;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  // "*.*" also takes names without a dot, as the classic dialogs do.
  if (p < pattern.size() && pattern.substr(p) == ".*" && star != std::string_view::npos) p = pattern.size();
  return p == pattern.size();
}

bool MatchesFilter(std::string_view name, const FileFilter& filter) {
  if (filter.patterns.empty()) return true;
  for (const std::string& pattern : filter.patterns) {
    if (MatchesPattern(name, pattern)) return true;
  }
  return false;
}
