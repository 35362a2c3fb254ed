// Result codes of the expression evaluator and the curve sampler.
#pragma once

enum EvaluatorCode : int {
  kEvalOk = 0,
  kEvalSyntax = 1,           // missing operand, or a character that starts no token
  kEvalBracket = 2,          // closing bracket missing
  kEvalDivisionByZero = 3,   // "/" or "%" by zero
  kEvalUnknownName = 4,      // neither a variable nor a constant
  kEvalNoVariableSlot = 5,
  kEvalBadFunction = 6,      // name before "(" that is no function
  kEvalArgumentCount = 7,
  kEvalMissingArgument = 8,
  kEvalEmpty = 9,            // has a word, never produced
  kEvalLogDomain = 10,       // ln or log of a value <= 0
  kEvalUnspecified = 11,     // has a word; raised by the calculator dialog
  // A failing syntax check n gives n + kSyntaxCheckOffset.
  kSyntaxCheckOffset = 11,
  kEvalBadCharacter = 12,
  kEvalOperatorPair = 13,
  kEvalBracketBalance = 14,
  kEvalNumber = 15,          // over-long number literal, or a result that is not a finite number
  kEvalLongName = 16,
  kEvalMissingOperator = 17,
  kEvalPlotRange = 99,       // sampler: a value the plot cannot show
};
