// Recursive-descent parser and interpreter of one expression text.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "chemcore/expression_functions.h"

// Grammar, loosest first: [name "="] sum; sum = product {(+|-) product}; product = power {(*|/|%) power};
// power = signed {^ signed} (right to left); signed = [+|-] primary; primary = "(" expression ")" | number |
// function "(" arguments ")" | variable or constant. Parsing goes on after an error; the last code
// written is the result. Whatever follows the first token that no rule takes is ignored.
class ExpressionParser {
 public:
  explicit ExpressionParser(AngleUnit angleUnit) : angleUnit_(angleUnit) {}

  // Returns the error code (0 when clean) and the value in result. Variables stay between calls.
  int Parse(std::string_view text, double& result);
  // Gives the variable its value for the following parses, as "name=value" would.
  void SetVariable(std::string_view name, double value) { StoreVariable(name, value); }

 private:
  enum class TokenKind { kNone, kName, kDelimiter, kNumber };
  struct Variable {
    std::string name;  // empty: free slot
    double value = 0;
  };

  void ScanToken();
  void SkipBlanks();
  bool TokenIs(char delimiter) const;
  char NextCharacter() const;

  double ParseAssignment();
  double ParseSum();
  double ParseProduct();
  double ParsePower();
  double ParseSigned();
  double ParsePrimary();
  double ParseBracket();
  double ParseFunctionCall();

  double LookupVariable(std::string_view name);
  void StoreVariable(std::string_view name, double value);
  void DeleteVariable(std::string_view name);

  AngleUnit angleUnit_;
  std::array<Variable, 50> variables_;
  std::vector<double> powerOperands_;
  std::string_view text_;
  std::size_t cursor_ = 0;
  std::string_view token_;
  TokenKind kind_ = TokenKind::kNone;
  int code_ = 0;
  int nesting_ = 0;
};
