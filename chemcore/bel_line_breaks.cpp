#include "chemcore/bel_line_breaks.h"

namespace {

constexpr char kBel = '\a';

}  // namespace

std::string StoreLineBreaksAsBel(std::string_view text, std::size_t length, StoredBackslashes backslashes) {
  std::string line;
  for (char c : text.substr(0, length)) {
    if (backslashes == StoredBackslashes::Blank && (c == '\\' || c == kBel)) c = ' ';
    if (c == '\n') {
      line += kBel;
    } else if (c == '\t' || static_cast<unsigned char>(c) >= 32) {
      line += c;
    }
  }
  return line;
}

std::string ShowBelAsLineBreaks(std::string_view line, std::size_t limit) {
  std::string text;
  std::size_t turned = 0;
  for (const char c : line) {
    if (c != kBel) {
      text += c;
    } else if (line.size() + turned < limit) {
      text += "\r\n";
      ++turned;
    } else {
      text += '\n';
    }
  }
  return text;
}
