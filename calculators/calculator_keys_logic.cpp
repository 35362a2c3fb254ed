/*
 * Maps key button ids to the text they insert and applies one key press to the expression field's
 * text and selection. ResolveKey decides what the press means, and PressCalculatorKey edits a copy
 * of the read text. The resulting selection is both returned and stored in CalcSelStart and
 * CalcSelEnd. A constant picked in the list takes over any non-digit press.
 */
#include "calculators/calculator_keys_logic.h"

#include <algorithm>
#include <span>
#include <utility>

#include "calculators/calculator_constants_logic.h"
#include "chemcore/field_text.h"

// Written by every PressCalculatorKey call, calculate presses included.
std::int32_t CalcSelStart = 0;
std::int32_t CalcSelEnd = 0;

namespace {

struct KeyText {
  int id;
  std::string_view text;
};

constexpr KeyText kDigitKeys[] = {{100, "0"}, {101, "1"}, {102, "2"}, {103, "3"}, {104, "4"},
                                  {105, "5"}, {106, "6"}, {107, "7"}, {108, "8"}, {109, "9"}};

constexpr KeyText kOtherKeys[] = {
    {110, "."},        {10406, "E"},      {10407, "*"},      {10408, "/"},      {10409, "+"},
    {10410, "-"},      {10427, "^"},      {10425, "("},      {10426, ")"},      {10440, "X"},
    {10413, "LOG("},   {10414, "10^"},    {10411, "LN("},    {10412, "e^"},     {10452, "SQRT("},
    {10415, "SIN("},   {10416, "ASIN("},  {10417, "COS("},   {10418, "ACOS("},  {10419, "TAN("},
    {10420, "ATAN("},  {10442, "SINH("},  {10443, "COSH("},  {10444, "TANH("},  {10445, "DEG("},
    {10446, "RAD("},   {10423, "ABS("},   {10421, "FLOOR("}, {10422, "CEIL("},  {10441, "RND("},
    {10434, "MCALC("},
};

// The key's text, empty when `id` is not among `keys`.
std::string_view FindKey(std::span<const KeyText> keys, int id) {
  for (const KeyText& key : keys)
    if (key.id == id) return key.text;
  return {};
}

enum class KeyKind { Text, Clear, Delete, Calculate };

// Order matters. A digit id always inserts its digit. While a constant is pending, every other id
// inserts the constant and consumes it, and this includes CLR, DEL and unknown ids.
std::pair<KeyKind, std::string> ResolveKey(int id) {
  if (const auto digit = FindKey(kDigitKeys, id); !digit.empty()) return {KeyKind::Text, std::string(digit)};
  if (auto constant = TakePendingConstant()) return {KeyKind::Text, *constant};
  if (const auto text = FindKey(kOtherKeys, id); !text.empty()) return {KeyKind::Text, std::string(text)};
  if (id == kCalcClearKey) return {KeyKind::Clear, {}};
  if (id == kCalcDeleteKey) return {KeyKind::Delete, {}};
  return {KeyKind::Calculate, {}};
}

}  // namespace

std::string_view CalculatorKeyText(int id) {
  const std::string_view digit = FindKey(kDigitKeys, id);
  return digit.empty() ? FindKey(kOtherKeys, id) : digit;
}

CalcKeyResult PressCalculatorKey(int id, std::string_view fieldText, int selStart, int selEnd) {
  std::string text = ReadField(fieldText, kCalcExpressionLength);
  const int length = static_cast<int>(text.size());
  // A reversed selection is normalised, and both ends are clamped to the length read, so the erase
  // and insert below stay in range.
  int start = std::clamp(std::min(selStart, selEnd), 0, length);
  int end = std::clamp(std::max(selStart, selEnd), 0, length);

  CalcKeyResult result;
  const auto [kind, keyText] = ResolveKey(id);
  bool selectionRemoved = false;
  // Example: text "12+3" with selection 1..3 and key "4". The selection "2+" is erased, "4" is
  // inserted at 1 giving "143", and the caret lands at 2. A calculate press leaves the selection
  // in place.
  if (kind == KeyKind::Calculate) {
    result.calculate = true;
  } else if (start != end) {
    text.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    end = start;
    selectionRemoved = true;
  }
  switch (kind) {
    case KeyKind::Text:
      text.insert(static_cast<std::size_t>(start), keyText);
      // Text that reaches kCalcExpressionLimit is not written back: the field keeps its old text,
      // and the selection is clamped to that text's length below.
      result.writeText = text.size() < kCalcExpressionLimit;
      start += static_cast<int>(keyText.size());
      end += static_cast<int>(keyText.size());
      break;
    case KeyKind::Clear:
      text.clear();
      result.writeText = true;
      break;
    case KeyKind::Delete:
      // When there was a selection, DEL only removes it. Otherwise it removes the character before
      // the caret: caret 3 in "123" gives "12" with caret 2.
      if (!selectionRemoved && start > 0) {
        text.erase(static_cast<std::size_t>(start) - 1, 1);
        end = --start;
      }
      result.writeText = true;
      break;
    case KeyKind::Calculate:
      break;
  }
  result.text = result.writeText ? text : std::string(fieldText);
  const int shown = static_cast<int>(result.text.size());
  result.selStart = CalcSelStart = std::min(start, shown);
  result.selEnd = CalcSelEnd = std::min(end, shown);
  return result;
}
