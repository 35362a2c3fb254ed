/*
 * Checks and extracts the arguments of one tokenized resource line. Each helper returns the value,
 * or none with `problem` set to a message naming the argument by `what`.
 */
#include "platform/resources/template_args.h"

#include "platform/resources/resource_key.h"

std::optional<int> IntArg(const std::vector<TextToken>& tokens, std::size_t index, long long min, long long max,
                          const char* what, std::string* problem) {
  // An index past the end gives the same message as a token of the wrong kind.
  if (index >= tokens.size() || tokens[index].kind != TextToken::Kind::Number) {
    *problem = std::string(what) + " must be a number";
    return std::nullopt;
  }
  const long long value = tokens[index].number;
  // The range is checked on the 64-bit value, before narrowing to int.
  if (value < min || value > max) {
    *problem = std::string(what) + " out of range: " + tokens[index].text;
    return std::nullopt;
  }
  return static_cast<int>(value);
}

std::optional<std::string> TextArg(const std::vector<TextToken>& tokens, std::size_t index, const char* what,
                                   std::string* problem) {
  if (index >= tokens.size() || tokens[index].kind != TextToken::Kind::Text) {
    *problem = std::string(what) + " must be a quoted text";
    return std::nullopt;
  }
  return tokens[index].text;
}

std::optional<std::vector<StyleToken>> StyleArgs(const std::vector<TextToken>& tokens, std::size_t first,
                                                 std::string* problem) {
  std::vector<StyleToken> style;
  bool negate = false;
  for (std::size_t i = first; i < tokens.size(); ++i) {
    const TextToken& token = tokens[i];
    // A second NOT in a row ends the loop with negate still set, which the check after the loop
    // reports.
    if (IsWord(token, "NOT")) {
      if (negate) break;
      negate = true;
      continue;
    }
    if (token.kind == TextToken::Kind::Word) {
      style.push_back({NormalizeResourceName(token.text), 0, negate});
    } else if (token.kind == TextToken::Kind::Number && token.number >= 0) {
      // Negative numbers fall to the error branch. For example `WS_CHILD NOT WS_BORDER 0x10`
      // yields WS_CHILD, WS_BORDER negated, and 16 with an empty name.
      style.push_back({"", static_cast<DWORD>(token.number), negate});
    } else {
      *problem = "bad style " + token.text;
      return std::nullopt;
    }
    negate = false;
  }
  if (negate) {
    *problem = "NOT must be followed by a style";
    return std::nullopt;
  }
  return style;
}

bool ArgCount(const std::vector<TextToken>& tokens, std::size_t count, std::string* problem) {
  // tokens[0] is the keyword, so ITEM with two values needs three tokens; otherwise the message
  // reads "ITEM takes 2 values".
  if (tokens.size() == count + 1) return true;
  *problem = tokens[0].text + " takes " + std::to_string(count) + " value" + (count == 1 ? "" : "s");
  return false;
}
