/*
 * Maps evaluator result codes to the short words shown for them, in English or Norwegian. Several
 * codes share a word: 12 and 13 show the word of 1, and 14 shows the word of 2.
 */
#include "chemcore/expression_error_words.h"

#include "chemcore/expression_codes.h"

namespace {

struct ErrorWord {
  int code;
  const char* english;
  const char* norwegian;
};

constexpr ErrorWord kErrorWords[] = {
    {kEvalSyntax, "SYNTAX-ERR", "TEGNFEIL"},
    {kEvalBracket, "BRACKET-ERR", "PARENTESFEIL"},
    {kEvalDivisionByZero, "DIVZERO-ERR", "DIVNULL FEIL"},
    {kEvalUnknownName, "UNKNOWN-ERR", "UKJENT FEIL"},
    {kEvalNoVariableSlot, "MAXVAR-ERR", "MAXVAR FEIL"},
    {kEvalBadFunction, "BADFUNC-ERR", "FUNKSJ. FEIL"},
    {kEvalArgumentCount, "ARGUMENT-ERR", "ARGUMENTFEIL"},
    {kEvalMissingArgument, "MISS.ARG-ERR", "MANGL. ARGU."},
    {kEvalEmpty, "EMPTY-ERR", "TOMFEIL"},
    {kEvalLogDomain, "LOG <=0 ERR", "LOG <=0 FEIL"},
    {kEvalUnspecified, "UNSPEC.-ERR", "USPES. FEIL"},
    {kEvalBadCharacter, "SYNTAX-ERR", "TEGNFEIL"},
    {kEvalOperatorPair, "SYNTAX-ERR", "TEGNFEIL"},
    {kEvalBracketBalance, "BRACKET-ERR", "PARENTESFEIL"},
    {kEvalNumber, "NUMBER-ERR", "TALLFEIL"},
    {kEvalLongName, "VARIABLE-ERR", "VARIABELFEIL"},
    {kEvalMissingOperator, "MISS.OPERAT.", "MNGL.OPERAT."},
    {kEvalPlotRange, "GEN.PLOT-ERR", "GEN.PLT-FEIL"},
};

// Any other language code gets the English word.
constexpr int kNorwegian = 47;

}  // namespace

// Searches by code; code 0 (kEvalOk) and codes not in the table give an empty string.
std::string GetEvaluatorErrorText(int code, int languageCode) {
  for (const ErrorWord& word : kErrorWords)
    if (word.code == code) return languageCode == kNorwegian ? word.norwegian : word.english;
  return {};
}
