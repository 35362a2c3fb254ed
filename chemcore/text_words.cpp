#include "chemcore/text_words.h"

#include <algorithm>
#include <cstddef>

#include "chemcore/error_texts.h"

namespace {

constexpr std::size_t kMaxSplitText = 2048;
constexpr ErrorTextCode kTextTooLongError = 18;

}  // namespace

const std::string& SplitNextWord(std::string& text, std::string& word, int& pos, int& scanStart) {
  word.clear();
  if (text.size() > kMaxSplitText) {
    text.clear();
    pos = 1;
    FormatErrorText(kTextTooLongError, "2047 (csplit func.)");
    return word;
  }
  if (pos == 0) text += ' ';
  scanStart = pos;
  if (pos < 0 || static_cast<std::size_t>(pos) > text.size()) return word;
  std::size_t i = static_cast<std::size_t>(pos);
  while (i < text.size() && text[i] == ' ') ++i;
  while (i < text.size() && text[i] != ' ') word += text[i++];
  pos = static_cast<int>(i) + 1;
  return word;
}

int CountPrintableExcept(std::string_view text, std::string_view excluded) {
  if (excluded.empty()) return 0;
  return static_cast<int>(std::count_if(text.begin(), text.end(), [&excluded](char c) {
    return static_cast<unsigned char>(c) >= 32 && c != excluded.front();
  }));
}

int RemoveBlanks(std::string& text) {
  const std::size_t before = text.size();
  std::erase(text, ' ');
  return static_cast<int>(before - text.size());
}
