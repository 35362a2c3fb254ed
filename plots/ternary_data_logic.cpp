#include "plots/ternary_data_logic.h"

#include <cfloat>
#include <cmath>

#include "chemcore/number_parser.h"

namespace {

constexpr std::size_t kScanLimit = 2556;  // no step looks beyond this
constexpr std::size_t kTokenLimit = 36;   // a token this long ends the set

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsNumberPart(char c, char joiner) { return IsDigit(c) || c == '.' || c == joiner; }

// The first character from blank to '~' that the text lacks; when it holds them all, its '_' become blanks
// and '_' joins.
char ChooseJoiner(std::string& text) {
  std::array<bool, 128> present{};
  for (char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code < 128) present[code] = true;
  }
  for (int c = ' '; c <= '~'; ++c)
    if (!present[static_cast<std::size_t>(c)]) return static_cast<char>(c);
  for (char& c : text)
    if (c == '_') c = ' ';
  return '_';
}

// "10 20 Sample one 30 40" becomes "10 20 Sample#one 30 40" (# the joiner): every blank after the first
// non-blank character is joined first, then the blanks of runs of numbers are split again.
void JoinLabelWords(std::string& text, char joiner) {
  const std::size_t n = text.size();
  if (n < 2) return;
  const std::size_t first = text.find_first_not_of(' ');
  for (std::size_t i = first == std::string::npos ? n : first + 1; i + 1 < n; ++i)
    if (text[i] == ' ') text[i] = joiner;
  for (std::size_t d = 0; d + 1 < n; ++d) {
    const char c = text[d];
    if (!(IsDigit(c) || c == '.') || text[d + 1] != joiner) continue;
    std::size_t after = d + 1;
    while (after < n && text[after] == joiner) ++after;
    if (!((after < n && IsDigit(text[after])) || c == '.')) continue;
    for (std::size_t k = d; k < n && IsNumberPart(text[k], joiner); ++k)
      if (text[k] == joiner) text[k] = ' ';
    for (std::size_t k = d; k >= 1 && IsNumberPart(text[k], joiner); --k)
      if (text[k] == joiner) text[k] = ' ';
  }
}

float ToFloat(double value) {
  if (value > FLT_MAX) return INFINITY;
  if (value < -FLT_MAX) return -INFINITY;
  return static_cast<float>(value);
}

bool ReadNumber(const std::string& token, double& value) {
  std::string text = token;
  std::string cleaned;
  char next = 0;
  NumberTypeClass typeClass = 1;
  int position = 0;
  return ParseNumber(text, cleaned, kNumberWholeText, kNumberDoubleLimits, next, typeClass, position, value) ==
         kNumberValid;
}

bool OutsideTriangle(const TernaryPoint& p) {
  return p.a < 0 || p.b < 0 || p.a > 100 || p.b > 100 || p.a + p.b > 100;
}

const char* RefusalText(const LabelTags& tags, int languageCode) {
  const bool norwegian = languageCode == 47;
  if (tags.big) return norwegian ? "Max.14 tegn!" : "Max.14 chars!";
  if (tags.small) return norwegian ? "Max.20 tegn!" : "Max.20 chars!";
  return norwegian ? "Max.18 tegn!" : "Max.18 chars!";
}

void AcceptLabel(TernaryPoint& point, std::string token, char joiner, int languageCode) {
  if (OutsideTriangle(point)) token = "[-s][-t]";
  const LabelTags tags = TagsOf(token);
  const std::size_t t = 4 * static_cast<std::size_t>(tags.big + tags.small + tags.hideSymbol + tags.hideText);
  const std::size_t length = token.size();
  const bool accepted = (tags.small && length <= t + 20) || (tags.big && length <= t + 14) ||
                        (!tags.big && !tags.small && length <= t + 18);
  if (accepted) {
    for (char& c : token)
      if (c == joiner) c = ' ';
    point.label = std::move(token);
  } else if (!tags.hideText) {
    point.label = RefusalText(tags, languageCode);  // shown as it is, even when its '!' joined the words
  }
}

}  // namespace

LabelTags TagsOf(std::string_view label) {
  const auto has = [label](std::string_view tag) { return label.find(tag) != std::string_view::npos; };
  return {has("[-s]"), has("[-t]"), has("[sf]"), has("[bf]")};
}

std::string StripLabelTags(std::string_view label, bool symbol, bool text, bool fonts) {
  const LabelTags tags = TagsOf(label);
  const std::size_t cut =
      4 * static_cast<std::size_t>((symbol && tags.hideSymbol) + (text && tags.hideText) +
                                   (fonts && tags.big) + (fonts && tags.small));
  return std::string(label.substr(0, label.size() > cut ? label.size() - cut : 0));
}

TernaryDataSet ParseTernaryDataSet(std::string_view source, int languageCode) {
  std::string text(source.substr(0, std::min(source.find('\0'), kScanLimit)));
  const char joiner = ChooseJoiner(text);
  JoinLabelWords(text, joiner);
  for (char& c : text)
    if (c >= 1 && c <= 31) c = ' ';

  TernaryDataSet points;
  bool pending = false;
  float first = 0.0f;
  std::string token;
  const auto take = [&](const std::string& word) {
    double value = 0.0;
    const bool number = ReadNumber(word, value);
    if (number || points.empty()) {
      if (!pending) {
        first = ToFloat(value);
        pending = true;
      } else {
        points.push_back({first, ToFloat(value), {}});
        pending = false;
      }
    } else {
      AcceptLabel(points.back(), word, joiner, languageCode);
    }
  };
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (static_cast<int>(points.size()) >= kTernaryMaxPoints) break;
    if (i == text.size() || text[i] == ' ') {
      if (!token.empty()) take(token);
      token.clear();
      continue;
    }
    token += text[i];
    if (token.size() >= kTokenLimit) break;
  }
  return points;
}
