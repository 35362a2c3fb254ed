/*
 * Checks a normalised expression with a series of independent passes and returns the failing
 * pass's number plus kSyntaxCheckOffset, or 0. Most passes run only while no earlier one has
 * failed, but StartsWithNameBeforeBracket and EndsWithOperand always run and overwrite any earlier
 * result, so the last of them to fail decides the code. The passes look only at characters; values
 * and variable names beyond x, y, e and pi are the parser's business.
 */
#include "chemcore/expression_syntax.h"

#include <cstddef>

#include "chemcore/expression_codes.h"
#include "chemcore/expression_functions.h"
#include "chemcore/expression_lexis.h"

namespace {

constexpr std::size_t kMaxFunctionWord = 8;
constexpr std::size_t kMaxLiteralLength = 19;
constexpr int kMaxRunWithoutOperator = 13;

char At(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// name at text[i], not followed by a letter
bool IsStandaloneName(std::string_view text, std::size_t i, std::string_view name) {
  // So "e" does not match the start of "exp".
  return text.substr(i, name.size()) == name && !IsExpressionLetter(At(text, i + name.size()));
}

// Length of the name x, e, pi or (when allowed) y at text[i] when no letter follows it, else 0.
std::size_t OperandNameLength(std::string_view text, std::size_t i, bool yAllowed) {
  for (std::string_view name : {"x", "e", "pi"})
    if (IsStandaloneName(text, i, name)) return name.size();
  return yAllowed && IsStandaloneName(text, i, "y") ? 1 : 0;
}

// Length of the function name at text[i] when "(" follows it directly, else 0.
std::size_t FunctionNameLength(std::string_view text, std::size_t i) {
  std::size_t length = 0;
  while (length < kMaxFunctionWord && IsExpressionLetter(At(text, i + length))) ++length;
  // All letters up to 8 form the word, which must be a whole table name: "sinx(" is refused rather
  // than read as sin.
  return FindEvaluatorFunction(text.substr(i, length)) && At(text, i + length) == '(' ? length : 0;
}

// Walks operands and operators: numbers and the names x, y, e, pi only where an operand belongs,
// function names only before "(", nothing else.
bool CharactersValid(std::string_view text, bool yAllowed) {
  bool operandExpected = true;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    if (IsExpressionOperator(c)) {
      operandExpected = true;
      ++i;
    } else if (c == '(' || c == ')') {
      ++i;
    } else if (IsExpressionDigit(c) || c == '.') {
      if (!operandExpected) return false;
      i = NumberLiteralEnd(text, i);
      operandExpected = false;
    } else if (const std::size_t name = operandExpected ? OperandNameLength(text, i, yAllowed) : 0; name > 0) {
      i += name;
      operandExpected = false;
    } else if (const std::size_t function = FunctionNameLength(text, i); function > 0) {
      i += function + 1;
    } else {
      return false;
    }
  }
  return true;
}

bool OperatorPairsValid(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (IsOneOf(text[i], "+*(-/^%") && IsOneOf(text[i + 1], "*)/^%")) return false;
  return true;
}

bool StartsWithNameBeforeBracket(std::string_view text) {
  // A single letter before "(" at the start, as in "x(2)", is a missing operator; function names
  // are longer.
  return text.size() >= 2 && IsExpressionLetter(text[0]) && text[1] == '(';
}

// Every "(" from the third character on ends a function name or follows an operator or "(".
bool OperatorsBeforeBracketsValid(std::string_view text) {
  for (std::size_t i = 2; i < text.size(); ++i) {
    if (text[i] != '(') continue;
    const char first = text[i - 2];
    const char second = text[i - 1];
    // Two letters before "(" count as the end of a function name unless the first is p or the
    // second is i, so "pi(" is refused while "sin(" and "exp(" pass.
    const bool endsFunctionName = IsExpressionLetter(first) && IsExpressionLetter(second) && first != 'p' &&
                                  first != 'P' && second != 'i' && second != 'I';
    if (!endsFunctionName && !IsOneOf(second, "+*(-/^%")) return false;
  }
  return true;
}

// Only a trailing '-' or '^' counts here; empty text passes.
bool EndsWithOperand(std::string_view text) { return text.empty() || (text.back() != '-' && text.back() != '^'); }

bool PointsValid(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '.') continue;
    const bool digitAfter = IsExpressionDigit(At(text, i + 1));
    const bool digitBefore = i > 0 && IsExpressionDigit(text[i - 1]);
    // ".5" and "5." pass; a lone "." fails.
    if (!digitAfter && !digitBefore) return false;
  }
  return true;
}

bool BracketsValid(std::string_view text) {
  int depth = 0;
  for (char c : text) {
    if (c == '(') ++depth;
    if (c == ')') --depth;
    // A ")" before its "(" fails at once, so ")(" is refused though its counts balance.
    if (depth < 0) return false;
  }
  return depth == 0;
}

bool NumberLengthsValid(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsExpressionDigit(text[i]) || text[i] == '.') {
      const std::size_t end = NumberLiteralEnd(text, i);
      // The length includes points, the 'e' and its sign.
      if (end - i > kMaxLiteralLength) return false;
      i = end;
    } else {
      ++i;
    }
  }
  return true;
}

bool RunsWithoutOperatorsValid(std::string_view text) {
  int count = 0;
  for (char c : text) {
    // Operators, brackets and digits reset the count to 1 and any other character adds one, so "+"
    // followed by 13 letters or points reaches 14 and fails.
    count = (IsOneOf(c, "+-*()/^%") || IsExpressionDigit(c)) ? 1 : count + 1;
    if (count > kMaxRunWithoutOperator) return false;
  }
  return true;
}

enum SyntaxCheck {
  kCharacterCheck = 1,
  kOperatorPairCheck = 2,
  kBracketCheck = 3,
  kNumberLengthCheck = 4,
  kOperatorRunCheck = 5,
  kMissingOperatorCheck = 6,
};

}  // namespace

int CheckExpressionSyntax(std::string_view text, bool yAllowed) {
  int failed = 0;
  const auto clean = [&failed] { return failed == 0; };
  if (!CharactersValid(text, yAllowed)) failed = kCharacterCheck;
  if (clean() && !OperatorPairsValid(text)) failed = kOperatorPairCheck;
  if (StartsWithNameBeforeBracket(text)) failed = kMissingOperatorCheck;
  if (clean() && !OperatorsBeforeBracketsValid(text)) failed = kMissingOperatorCheck;
  if (!EndsWithOperand(text)) failed = kCharacterCheck;
  if (clean() && !PointsValid(text)) failed = kCharacterCheck;
  if (clean() && !BracketsValid(text)) failed = kBracketCheck;
  if (clean() && !NumberLengthsValid(text)) failed = kNumberLengthCheck;
  if (clean() && !RunsWithoutOperatorsValid(text)) failed = kOperatorRunCheck;
  return failed == 0 ? kEvalOk : failed + kSyntaxCheckOffset;
}
