/*
 * Interprets an expression while parsing it, with one token of lookahead: ScanToken makes the next
 * token current in kind_ and token_ and leaves cursor_ after it and its blanks. Each Parse method
 * consumes what it recognises and leaves the following token current for its caller. Errors only
 * set code_, so parsing runs as far as the grammar takes the text and the last code set is
 * returned. Variables live in 50 fixed slots kept across Parse calls, and every ParsePower returns
 * powerOperands_ to the size it found.
 */
#include "chemcore/expression_parser.h"

#include <cmath>

#include "chemcore/expression_codes.h"
#include "chemcore/expression_functions.h"
#include "chemcore/expression_lexis.h"

namespace {

constexpr std::size_t kMaxNameLength = 15;
constexpr int kMaxArguments = 4;
// Brackets nested deeper than this are refused, which bounds the recursion.
constexpr int kMaxNesting = 100;

bool IsNameStart(char c) { return (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameCharacter(char c) { return IsNameStart(c) || IsExpressionDigit(c); }
bool IsDelimiter(char c) { return IsOneOf(c, "+-*/%^(),="); }

}  // namespace

int ExpressionParser::Parse(std::string_view text, double& result) {
  text_ = text;
  cursor_ = 0;
  code_ = kEvalOk;
  nesting_ = 0;
  result = 0;
  // Loads the first token, which every Parse method expects to be current.
  ScanToken();
  result = ParseAssignment();
  return code_;
}

void ExpressionParser::SkipBlanks() {
  while (cursor_ < text_.size() && (text_[cursor_] == ' ' || text_[cursor_] == '\t')) ++cursor_;
}

void ExpressionParser::ScanToken() {
  SkipBlanks();
  const std::size_t start = cursor_;
  if (cursor_ >= text_.size()) {
    kind_ = TokenKind::kNone;
    token_ = {};
    return;
  }
  const char c = text_[cursor_];
  if (IsDelimiter(c)) {
    kind_ = TokenKind::kDelimiter;
    ++cursor_;
  } else if (IsExpressionDigit(c) || c == '.') {
    kind_ = TokenKind::kNumber;
    cursor_ = NumberLiteralEnd(text_, cursor_);
  } else if (IsNameStart(c)) {
    kind_ = TokenKind::kName;
    while (cursor_ < text_.size() && IsNameCharacter(text_[cursor_])) ++cursor_;
  } else {
    // An unknown character becomes a one-character kNone token with a syntax code; no rule takes
    // it, so parsing stops there.
    kind_ = TokenKind::kNone;
    code_ = kEvalSyntax;
    ++cursor_;
  }
  token_ = text_.substr(start, cursor_ - start);
  // Only the first 15 characters of a name count, but the cursor passes the whole name, so names
  // that share those characters are one variable.
  if (kind_ == TokenKind::kName) token_ = token_.substr(0, kMaxNameLength);
  SkipBlanks();
}

bool ExpressionParser::TokenIs(char delimiter) const {
  return kind_ == TokenKind::kDelimiter && token_[0] == delimiter;
}

// The character after the current token and its blanks, or '\0' at the end; it tells "a=" and "f("
// from a plain name.
char ExpressionParser::NextCharacter() const { return cursor_ < text_.size() ? text_[cursor_] : '\0'; }

double ExpressionParser::ParseAssignment() {
  if (kind_ != TokenKind::kName || NextCharacter() != '=') return ParseSum();
  const std::string_view name = token_;
  // The first scan makes "=" current and the second the token after it; name stays valid as a view
  // into text_.
  ScanToken();  // "="
  ScanToken();
  // Nothing after "=" deletes the variable and gives 0; an unknown character also has kind kNone
  // but a non-empty token, so it goes on to ParseSum.
  if (kind_ == TokenKind::kNone && token_.empty()) {
    DeleteVariable(name);
    return 0;
  }
  const double value = ParseSum();
  StoreVariable(name, value);
  return value;
}

double ExpressionParser::ParseSum() {
  double value = ParseProduct();
  while (TokenIs('+') || TokenIs('-')) {
    const char op = token_[0];
    ScanToken();
    const double right = ParseProduct();
    // Left to right: "8-3-2" gives (8-3)-2 = 3.
    value = op == '+' ? value + right : value - right;
  }
  return value;
}

double ExpressionParser::ParseProduct() {
  double value = ParsePower();
  while (TokenIs('*') || TokenIs('/') || TokenIs('%')) {
    const char op = token_[0];
    ScanToken();
    const double right = ParsePower();
    // % is std::fmod, whose result takes the sign of the left value, so -7%3 is -1. A zero right
    // operand of / or % only sets the code.
    if (op == '*')
      value *= right;
    else if (right == 0)
      code_ = kEvalDivisionByZero;  // the left value stands
    else
      value = op == '/' ? value / right : std::fmod(value, right);
  }
  return value;
}

double ExpressionParser::ParsePower() {
  const double base = ParseSigned();
  if (!TokenIs('^')) return base;
  // a^b^c is a^(b^c): the operands wait on a stack shared with the nested powers.
  const std::size_t first = powerOperands_.size();
  // Operands are reached by index, not reference, because nested powers in the exponents push onto
  // the same vector and may reallocate it.
  powerOperands_.push_back(base);
  while (TokenIs('^')) {
    ScanToken();
    const double exponent = ParseSigned();
    powerOperands_.push_back(exponent);
  }
  double value = powerOperands_.back();
  // Folds from the right: 2^3^2 stacks 2, 3, 2, then computes pow(3,2) = 9 and pow(2,9) = 512.
  for (std::size_t i = powerOperands_.size() - 1; i-- > first;) value = std::pow(powerOperands_[i], value);
  // Drops this power's operands so that an enclosing power finds its own where it left them.
  powerOperands_.resize(first);
  return value;
}

double ExpressionParser::ParseSigned() {
  // Only one sign is taken, and it binds tighter than ^: "-2^2" is (-2)^2 = 4 here, which is why
  // normalisation writes a leading minus as 0-2^2.
  if (!TokenIs('+') && !TokenIs('-')) return ParsePrimary();
  const bool negative = token_[0] == '-';
  ScanToken();
  const double value = ParsePrimary();
  return negative ? -value : value;
}

double ExpressionParser::ParsePrimary() {
  if (TokenIs('(')) return ParseBracket();
  if (kind_ == TokenKind::kNumber) {
    const double value = NumberLiteralValue(token_);
    ScanToken();
    return value;
  }
  if (kind_ == TokenKind::kName && NextCharacter() == '(') return ParseFunctionCall();
  if (kind_ == TokenKind::kName) {
    const double value = LookupVariable(token_);
    ScanToken();
    return value;
  }
  // The token is not consumed, so no caller loop goes on and the rest of the text is ignored.
  code_ = kEvalSyntax;
  return 0;
}

double ExpressionParser::ParseBracket() {
  // Refused before "(" is consumed, so the descent stops at depth 100 without recursing further.
  if (nesting_ >= kMaxNesting) {
    code_ = kEvalBracket;
    return 0;
  }
  ScanToken();
  double value = 0;
  // Empty brackets set the missing-argument code; a missing ")" sets the bracket code, and the
  // scan after it still consumes whatever token is current.
  if (TokenIs(')')) {
    code_ = kEvalMissingArgument;
  } else {
    ++nesting_;
    value = ParseAssignment();
    --nesting_;
  }
  if (!TokenIs(')')) code_ = kEvalBracket;
  ScanToken();
  return value;
}

double ExpressionParser::ParseFunctionCall() {
  if (nesting_ >= kMaxNesting) {
    code_ = kEvalBracket;
    return 0;
  }
  const EvaluatorFunction* function = FindEvaluatorFunction(token_);
  if (!function) code_ = kEvalBadFunction;
  // Makes "(" current; each loop pass then scans the first token of an argument.
  ScanToken();  // "("
  double arguments[kMaxArguments] = {};
  int count = 0;
  ++nesting_;
  // At most 4 comma-separated arguments are read; an empty one, as in "f()" or "f(1,)", sets the
  // missing-argument code.
  while (count < kMaxArguments) {
    ScanToken();
    if (TokenIs(')') || TokenIs(',')) {
      code_ = kEvalMissingArgument;
      break;
    }
    arguments[count++] = ParseAssignment();
    if (!TokenIs(',')) break;
  }
  --nesting_;
  if (!TokenIs(')')) code_ = kEvalBracket;
  ScanToken();
  // An unknown function still has its arguments parsed for their codes, but gives 0.
  if (!function || count == 0) return 0;
  if (count != function->argumentCount) code_ = kEvalArgumentCount;
  // Only the first argument reaches the function; a wrong count sets its code, but the function
  // still runs and may overwrite that code.
  return function->apply(arguments[0], angleUnit_, code_);
}

double ExpressionParser::LookupVariable(std::string_view name) {
  // Variables are searched before constants, so a stored "pi" or "e" hides the constant.
  for (const Variable& variable : variables_)
    if (!variable.name.empty() && variable.name == name) return variable.value;
  if (const auto constant = FindEvaluatorConstant(name)) return *constant;
  code_ = kEvalUnknownName;
  return 0;
}

void ExpressionParser::StoreVariable(std::string_view name, double value) {
  Variable* freeSlot = nullptr;
  for (Variable& variable : variables_) {
    // An existing name is updated in place; otherwise the first free slot takes it. With all 50
    // slots used the value is not stored and the code is set.
    if (variable.name == name) {
      variable.value = value;
      return;
    }
    if (variable.name.empty() && !freeSlot) freeSlot = &variable;
  }
  if (!freeSlot) {
    code_ = kEvalNoVariableSlot;
    return;
  }
  freeSlot->name = name;
  freeSlot->value = value;
}

void ExpressionParser::DeleteVariable(std::string_view name) {
  for (Variable& variable : variables_)
    if (variable.name == name) variable.name.clear();
}
