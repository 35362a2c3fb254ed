/*
 * Splits an equation into blank-separated species. SplitEquation first blanks the '+' signs that
 * separate species (MarkSeparators). It then moves phase tags into per-species slots, checks the
 * bracket balance, blanks the arrow, and counts the species on each side along with their start
 * offsets. Each failing check overwrites both the returned status and LastErrorText through
 * FormatErrorText, so the last failure is the one reported.
 */
#include "chemcore/equation_splitter.h"

#include <algorithm>

#include "chemcore/error_texts.h"
#include "chemcore/formula_syntax.h"

namespace {

constexpr ErrorTextCode kErrorIllegalSymbol = 1;
constexpr ErrorTextCode kErrorNoArrow = 14;
constexpr ErrorTextCode kErrorUnequalBrackets = 50;
constexpr ErrorTextCode kErrorTextAfterPhaseTag = 52;

constexpr const char* kShortPhaseTags[] = {"(g)", "(l)", "(s)"};
constexpr const char* kAqueousTag = "(aq)";

bool IsLetterChar(char c) { return IsCapitalChar(c) || IsSmallChar(c); }

bool SpellsSymbol(std::string_view text, std::size_t i) {
  const std::string_view symbol = SymbolAt(text, i);
  return symbol == "D" || FindElementColumn(symbol) >= 0;
}

// Turns the '+' that separate species into blanks. A '+' stays a charge sign when another '+' follows before the
// next element symbol (Na++Cl-: the second one separates), or when "(aq)"-like text follows it.
void MarkSeparators(std::string& text) {
  // Example "Na++Cl-": the '+' at 2 is followed by another '+' before the symbol Cl, so p jumps to
  // 3. The last '+' before the letter C, at 3, becomes the blank, giving "Na+ Cl-". A '+' followed
  // by 'e' skips this look-ahead.
  for (std::size_t p = 0; p < text.size();) {
    if (text[p] == '+' && CharAt(text, p + 1) != 'e') {
      for (std::size_t q = p + 1; q < text.size(); ++q) {
        if (text[q] == '+') {
          p = q;
          break;
        }
        if (IsCapitalChar(text[q]) && SpellsSymbol(text, q)) break;
      }
    }
    const char next = CharAt(text, p + 1);
    // These cases are skipped: any character that is not '+', a '+' followed by another '+', and a
    // '+' before a bracket that opens lowercase text such as "(aq)".
    if ((next == '(' && IsSmallChar(CharAt(text, p + 2))) || text[p] != '+' || next == '+') {
      ++p;
      continue;
    }
    std::size_t letter = p;
    while (letter < text.size() && !IsLetterChar(text[letter])) ++letter;
    const std::size_t separator = text.rfind('+', letter - 1);
    text[separator] = ' ';
    p = separator + 1;
  }
}

// Moves the phase tag at p into `tag` and reports whether something other than a separator follows it.
bool TakeTagAt(std::string& text, std::size_t p, std::string_view tag, std::string& slot, bool& misplaced) {
  // Erasing the tag leaves p on the character after it, which TakePhaseTags checks next.
  if (text.compare(p, tag.size(), tag) != 0) return false;
  slot = tag;
  const std::size_t after = p + tag.size();
  if (after < text.size() && text[after] != ' ' && text[after] != '>') misplaced = true;
  text.erase(p, tag.size());
  return true;
}

// Moves each phase tag into the slot of its species; a tag must end its species.
bool TakePhaseTags(std::string& text, int capacity, std::vector<std::string>& tags) {
  bool misplaced = false;
  std::size_t species = 0;
  for (std::size_t p = 0; p < text.size(); ++p) {
    for (const std::string_view tag : kShortPhaseTags)
      if (TakeTagAt(text, p, tag, tags[species], misplaced)) break;
    TakeTagAt(text, p, kAqueousTag, tags[species], misplaced);
    const char c = CharAt(text, p);
    // The species index stops at capacity - 1, so the tags of any further species land in the last
    // slot.
    if ((c == ' ' || c == '>') && species + 1 < static_cast<std::size_t>(capacity)) ++species;
  }
  return misplaced;
}

int BracketBalance(std::string_view text) {
  int balance = 0;
  for (const char c : text) balance += IsOpenBracketChar(c) ? 1 : IsCloseBracketChar(c) ? -1 : 0;
  return balance;
}

}  // namespace

BalanceStatus SplitEquation(std::string& equation, int capacity, EquationSplit& split) {
  split = EquationSplit();
  // There is always at least one slot, so TakePhaseTags can write slot 0 even when capacity is 0
  // or negative.
  split.phaseTags.assign(static_cast<std::size_t>(std::max(capacity, 1)), std::string());
  BalanceStatus status = kBalanced;

  const std::size_t firstArrow = equation.find('>');
  if (firstArrow != std::string::npos) {
    // With the arrow and the end both turned into '+', a charge sign just before either of them is
    // followed by another '+' and so is kept. Any blank that MarkSeparators puts on the arrow or
    // on the appended '+' is undone by restoring '>' and by pop_back.
    equation += '+';
    equation[firstArrow] = '+';
    MarkSeparators(equation);
    equation[firstArrow] = '>';
    equation.pop_back();
  }

  if (TakePhaseTags(equation, capacity, split.phaseTags)) {
    status = kTextAfterPhaseTag;
    FormatErrorText(kErrorTextAfterPhaseTag, "");
  }
  if (BracketBalance(equation) != 0) {
    status = kUnequalBrackets;
    FormatErrorText(kErrorUnequalBrackets, "");
  }

  std::size_t divider = std::string::npos;
  for (std::size_t i = 0; i < equation.size(); ++i) {
    if (equation[i] != '>') continue;
    equation[i] = ' ';
    // A second '>' sets kTooManyArrows, and divider then moves to the last arrow.
    if (divider != std::string::npos) {
      status = kTooManyArrows;
      FormatErrorText(kErrorIllegalSymbol, "");
    }
    divider = i;
  }
  if (divider == std::string::npos) {
    status = kEquationError;
    FormatErrorText(kErrorNoArrow, "");
    return status;
  }

  // Each side has one more species than it has blanks: "FeS2 O2 Fe3O4 SO2" with the arrow at 7
  // gives 2 and 2, and starts {0, 5, 8, 14}.
  split.leftCount = static_cast<int>(std::count(equation.begin(), equation.begin() + divider, ' ')) + 1;
  split.rightCount = static_cast<int>(std::count(equation.begin() + divider + 1, equation.end(), ' ')) + 1;
  split.starts.push_back(0);
  for (std::size_t i = 0; i < equation.size() && split.starts.size() < static_cast<std::size_t>(capacity); ++i)
    if (equation[i] == ' ') split.starts.push_back(i + 1);
  return status;
}
