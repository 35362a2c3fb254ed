// Character classes, symbol lookup and number reading shared by the formula parser and the balancer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline bool IsDigitChar(char c) { return c >= '0' && c <= '9'; }
inline bool IsDigitOrPointChar(char c) { return IsDigitChar(c) || c == '.'; }
inline bool IsCapitalChar(char c) { return c >= 'A' && c <= 'Z'; }
inline bool IsSmallChar(char c) { return c >= 'a' && c <= 'z'; }
inline bool IsSignChar(char c) { return c == '+' || c == '-'; }
inline bool IsOpenBracketChar(char c) { return c == '(' || c == '['; }
inline bool IsCloseBracketChar(char c) { return c == ')' || c == ']'; }

// The character at i, or '\0' past the end.
inline char CharAt(std::string_view text, std::size_t i) { return i < text.size() ? text[i] : '\0'; }

// Column (atomic number - 1) of an element symbol, compared exactly; -1 when there is none.
int FindElementColumn(std::string_view symbol);

// Isotope slot of an element whose mass number is massNumber, among its stable isotopes; -1 when none.
int FindIsotopeSlot(int column, long massNumber);

// The symbol starting at i: the character and a small letter after it. Empty past the end.
std::string_view SymbolAt(std::string_view text, std::size_t i);

// Length of the number text starting at i: digits and points, then an exponent "E" with optional sign and
// digits. 0 when no digit or point starts there.
std::size_t NumberSpan(std::string_view text, std::size_t i);

// Whole decimal digits starting at i, saturating; i is moved past them.
long ReadMassNumber(std::string_view text, std::size_t& i);

// A formula number at i read by ParseNumber in continue mode with float limits. On success `value` is set and
// i moves past the accepted characters; false when ParseNumber rejects it.
bool ReadFormulaNumber(std::string& text, std::size_t& i, float& value);
