/*
 * Splits one resource line into word, number and quoted-text tokens, scanning left to right and
 * choosing each token's kind by its first character. Texts are unescaped, converted from UTF-8 to
 * Windows-1252 and converted back to check that nothing was lost. Numbers take an optional sign
 * and 0x prefix and are capped at the unsigned int maximum.
 */
#include "platform/resources/text_format.h"

#include <cctype>
#include <limits>

#include "base/cp1252.h"
#include "platform/resources/resource_key.h"

namespace {

// Applied to the magnitude before the sign is added, so -4294967295 is the most negative number
// accepted.
constexpr long long kNumberLimit = std::numeric_limits<unsigned int>::max();

bool WordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

std::optional<long long> ParseNumber(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  long long value = 0;
  for (char c : digits) {
    const int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                      : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                          ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                          : -1;
    if (digit < 0) return std::nullopt;
    value = value * base + digit;
    // Checked after every digit, so the value stays far below what a long long can hold.
    if (value > kNumberLimit) return std::nullopt;
  }
  return value;
}

}  // namespace

bool IsWord(const TextToken& token, std::string_view upperCaseWord) {
  return token.kind == TextToken::Kind::Word && NormalizeResourceName(token.text) == upperCaseWord;
}

std::optional<std::vector<TextToken>> TokenizeResourceLine(std::string_view line, std::string* error) {
  std::vector<TextToken> tokens;
  std::size_t i = 0;
  auto fail = [&](std::string message) {
    if (error) *error = std::move(message);
    return std::nullopt;
  };
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t') {
      ++i;
    } else if (c == '#') {
      break;
    } else if (c == '"') {
      std::string utf8;
      for (++i;; ++i) {
        if (i >= line.size()) return fail("text without its closing quote");
        if (line[i] == '"') break;
        if (line[i] != '\\') {
          utf8 += line[i];
          continue;
        }
        if (++i >= line.size()) return fail("text without its closing quote");
        switch (line[i]) {
          case '"': utf8 += '"'; break;
          case '\\': utf8 += '\\'; break;
          case 't': utf8 += '\t'; break;
          case 'n': utf8 += '\n'; break;
          case 'r': utf8 += '\r'; break;
          default: return fail(std::string("unknown escape \\") + line[i]);
        }
      }
      ++i;
      std::string text = Utf8ToCp1252(utf8);
      // Comparing the round trip catches characters the conversion could not keep.
      if (Cp1252ToUtf8(text) != utf8) return fail("text with a character outside Windows-1252: \"" + utf8 + "\"");
      tokens.push_back({TextToken::Kind::Text, std::move(text)});
    } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
      // Word characters after the first are taken too, so "12abc" is one bad number rather than a
      // number and a word; a lone "-" leaves no digits and fails.
      std::size_t end = i + 1;
      while (end < line.size() && WordChar(line[end])) ++end;
      std::string_view literal = line.substr(i, end - i);
      const bool negative = literal.front() == '-';
      if (negative) literal.remove_prefix(1);
      // Needs a digit after the prefix: "0x1F" parses "1F" in base 16 to 31, while "0x" alone is
      // read as decimal and fails on the x.
      const bool hex = literal.size() > 2 && literal[0] == '0' && (literal[1] == 'x' || literal[1] == 'X');
      auto value = ParseNumber(hex ? literal.substr(2) : literal, hex ? 16 : 10);
      if (!value) return fail("bad number " + std::string(line.substr(i, end - i)));
      // The token keeps the literal as written, sign and prefix included, for messages such as
      // "out of range".
      tokens.push_back({TextToken::Kind::Number, std::string(line.substr(i, end - i)), negative ? -*value : *value});
      i = end;
    } else if (WordChar(c)) {
      std::size_t end = i;
      while (end < line.size() && WordChar(line[end])) ++end;
      tokens.push_back({TextToken::Kind::Word, std::string(line.substr(i, end - i))});
      i = end;
    } else {
      return fail(std::string("unexpected character '") + c + "'");
    }
  }
  return tokens;
}
