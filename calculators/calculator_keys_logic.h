// The calculator's key buttons: each inserts its text at the caret of the expression field, CLR empties it,
// DEL removes the character before the caret. A press that is no key means Calculate.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int kCalcClearKey = 10431;
inline constexpr int kCalcDeleteKey = 10432;
inline constexpr std::size_t kCalcExpressionLength = 250;  // what a key reads of the expression field
inline constexpr std::size_t kCalcExpressionLimit = 200;   // a text this long or longer is not written back

// The expression field's selection, read at the start of every key and written back at its end.
extern std::int32_t CalcSelStart;
extern std::int32_t CalcSelEnd;

// The text key button `id` inserts; empty for other ids.
std::string_view CalculatorKeyText(int id);

struct CalcKeyResult {
  bool calculate = false;     // no key was pressed: run the calculation (text and selection unchanged)
  bool writeText = false;     // the expression field gets `text`
  std::string text;
  int selStart = 0, selEnd = 0;  // the selection to set, with the focus back in the expression field
};

// Key `id` pressed (a digit first, then a constant picked in the list and not yet inserted, then the other
// keys) on the expression field's text and selection. Updates CalcSelStart/CalcSelEnd and consumes the
// pending constant.
CalcKeyResult PressCalculatorKey(int id, std::string_view fieldText, int selStart, int selEnd);
