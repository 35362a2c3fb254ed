/*
 * Parses an equation text into a table of species with whole-number coefficients and a left/right
 * split, edits that table and writes it back as text. SimplifyEquation and CombineWaterIons run
 * ReadSpeciesTable, then MergeSide and CancelSides or CombinePass, then Rebuild. ReadSpeciesTable
 * relies on SpaceOperators to put blanks around the operators so that each species becomes one
 * blank-separated token. A species is removed by clearing it to an empty name and coefficient 0,
 * which every later step skips. StripCoefficients, BlankPhaseTags, RemoveElectronTerms and
 * JoinHalfReactions work on the characters directly, without the table.
 */
#include "solution/equation_text_logic.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "chemcore/text_words.h"

namespace {

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsSeparator(char c) { return c == '=' || c == '>'; }
bool HasLetter(const std::string& text) { return std::any_of(text.begin(), text.end(), IsLetter); }

// The "+" at `at` joins two species when a letter comes before the next "+", "=", ">" or the end.
bool IsOperatorPlus(const std::string& text, std::size_t at) {
  for (std::size_t i = at + 1; i < text.size(); ++i) {
    if (IsLetter(text[i])) return true;
    if (text[i] == '+' || IsSeparator(text[i])) return false;
  }
  return false;
}

// A removed species has an empty name and coefficient 0. Rebuild writes nothing for it, and the
// name comparisons in MergeSide, CancelSides and CombinePass never match it against a live
// species.
struct Species {
  std::string name;  // empty when removed
  std::int64_t coefficient = 0;
};

struct SpeciesTable {
  std::vector<Species> species;
  // This is the index of the first right-side species, and it equals species.size() when no
  // separator was read. A second separator moves the split, so any species between the two
  // separators count as left.
  std::size_t split = 0;  // species on the left side
};

// The cap applies to one token's digits as they are read, so a long digit run cannot overflow; the
// sums built by MergeSide are not capped.
constexpr std::int64_t kLargestCoefficient = 1'000'000'000;

// The truncated decimal number at the start of a token, 1 when there is none or it is below 1; the name is the
// token without its leading digits ("0.5O2": 1 and ".5O2").
Species ReadSpecies(const std::string& token) {
  std::size_t digits = 0;
  while (digits < token.size() && IsDigit(token[digits])) ++digits;
  std::int64_t whole = 0;
  // Worked example: "12O2" gives 1 and then 12, with the name "O2"; "99999999999X" stops at
  // 1'000'000'000.
  for (std::size_t i = 0; i < digits; ++i) whole = std::min(whole * 10 + (token[i] - '0'), kLargestCoefficient);
  // A token such as "0X" reads 0, which becomes coefficient 1, so no species enters the table with
  // coefficient 0.
  return {token.substr(digits), whole > 0 ? whole : 1};
}

// Blanks removed, operators spaced, then one species per blank-separated token; "=" or ">" ends the left side.
SpeciesTable ReadSpeciesTable(std::string text) {
  RemoveBlanks(text);
  SpaceOperators(text);
  SpeciesTable table;
  bool separatorSeen = false;
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    // SpaceOperators leaves an operator "+" followed by a blank, or at the very end, so such a "+"
    // is skipped. A "+" inside a token, as in "H+", is read with that token as a charge.
    if (c == ' ' || (c == '+' && (i + 1 == text.size() || text[i + 1] == ' '))) {
      ++i;
    } else if (IsSeparator(c)) {
      // The split is the number of species read so far, which puts every species before the
      // separator on the left.
      table.split = table.species.size();
      separatorSeen = true;
      ++i;
    } else {
      // find returns npos for the last token, and min turns that into the end of the text.
      const std::size_t end = std::min(text.find(' ', i), text.size());
      table.species.push_back(ReadSpecies(text.substr(i, end - i)));
      i = end;
    }
  }
  if (!separatorSeen) table.split = table.species.size();
  return table;
}

void Remove(Species& species) { species = {}; }

// "a A + b B = c C"; "   ? = ?" and 1 when no letter is left.
int Rebuild(const SpeciesTable& table, std::string& text) {
  text.clear();
  const std::size_t count = table.species.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Species& species = table.species[i];
    // A coefficient of 1 is left out, and a removed species writes neither a number nor a name.
    if (species.coefficient > 1) text += std::to_string(species.coefficient);
    if (species.coefficient > 0) text += species.name;
    if (i + 1 == table.split) {
      text += " = ";
    } else if (species.coefficient > 0) {
      // A " + " is written only when a later species on the same side survives. A removed last
      // species therefore leaves no dangling plus, as in "2H2O + Fe = H2O + Fe+2 + H2O" becoming
      // "Fe = Fe+2".
      const std::size_t sideEnd = i < table.split ? table.split : count;
      for (std::size_t later = i + 1; later < sideEnd; ++later)
        if (table.species[later].coefficient > 0) {
          text += " + ";
          break;
        }
    }
  }
  // Only a letter counts as content, so a text that has lost every species (only " = " left)
  // becomes the placeholder.
  if (HasLetter(text)) return 0;
  text = "   ? = ?";
  return 1;
}

// Each later duplicate within [begin, end) is folded into its first occurrence by adding the
// coefficients. For example, "H2O + Fe + 2H2O" leaves 3 H2O and Fe.
void MergeSide(SpeciesTable& table, std::size_t begin, std::size_t end) {
  for (std::size_t i = begin; i < end; ++i) {
    Species& kept = table.species[i];
    if (kept.name.empty()) continue;
    for (std::size_t j = i + 1; j < end; ++j)
      if (table.species[j].name == kept.name) {
        kept.coefficient += table.species[j].coefficient;
        Remove(table.species[j]);
      }
  }
}

// For each name found on both sides, the smaller coefficient is subtracted from the larger and the
// smaller species is removed; equal counts remove both. For example, 2 H2O on the left and 3 H2O
// on the right leave 1 H2O on the right. A removed left species no longer matches any later right
// one.
void CancelSides(SpeciesTable& table) {
  for (std::size_t l = 0; l < table.split; ++l)
    for (std::size_t r = table.split; r < table.species.size(); ++r) {
      Species& left = table.species[l];
      Species& right = table.species[r];
      if (right.name.empty() || right.name != left.name) continue;
      if (left.coefficient > right.coefficient) {
        left.coefficient -= right.coefficient;
        Remove(right);
      } else if (right.coefficient > left.coefficient) {
        right.coefficient -= left.coefficient;
        Remove(left);
      } else {
        Remove(left);
        Remove(right);
      }
    }
}

// One pass over a side: each `first` species with each later `second` species becomes water; `factor` is the
// water each pair gives (2 for H3O+).
void CombinePass(SpeciesTable& table, std::size_t begin, std::size_t end, const std::string& first,
                 const std::string& second, std::int64_t factor) {
  for (std::size_t q = begin; q < end; ++q)
    for (std::size_t p = q + 1; p < end; ++p) {
      Species& earlier = table.species[q];
      Species& later = table.species[p];
      if (earlier.name != first || later.name != second) continue;
      // The surplus stays with the species that had more, and the consumed count times `factor`
      // becomes water in the other slot. For example, 2H+ before OH- leaves 1 H+ and 1 H2O. With
      // H3O+ and factor 2, 1 H3O+ against 1 OH- gives 2 H2O in the earlier slot, and the later
      // slot is removed.
      if (earlier.coefficient > later.coefficient) {
        earlier.coefficient -= later.coefficient;
        later = {"H2O", later.coefficient * factor};
      } else if (later.coefficient > earlier.coefficient) {
        later.coefficient -= earlier.coefficient;
        earlier = {"H2O", earlier.coefficient * factor};
      } else {
        Remove(later);
        earlier = {"H2O", earlier.coefficient * factor};
      }
    }
}

}  // namespace

int SpaceOperators(std::string& text) {
  RemoveBlanks(text);
  // The loop starts at 1, so a sign in the first character is never spaced.
  for (std::size_t i = 1; i < text.size(); ++i) {
    const char c = text[i];
    if (IsSeparator(c) || (c == '+' && IsOperatorPlus(text, i))) {
      // The blank after the operator is inserted first, so index i still names the operator when
      // the blank before it goes in. Then i += 2 plus the loop step lands past the trailing blank:
      // "a=b" becomes "a = b" and scanning resumes at "b".
      text.insert(i + 1, 1, ' ');
      text.insert(i, 1, ' ');
      i += 2;
    }
  }
  return 1;
}

int SimplifyEquation(int mode, std::string& text) {
  SpeciesTable table = ReadSpeciesTable(text);
  // In mode 0 merging runs before cancelling, so each name meets the other side with its whole
  // count.
  if (mode == 0 || mode == 1) {
    MergeSide(table, 0, table.split);
    MergeSide(table, table.split, table.species.size());
  }
  if (mode == 0 || mode == 2) CancelSides(table);
  return Rebuild(table, text);
}

int StripCoefficients(std::string& text) {
  RemoveBlanks(text);
  std::size_t lastSeparator = std::string::npos;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (IsSeparator(text[i])) {
      // Separators temporarily become "+", so a coefficient right after a side boundary is
      // detected like one after an operator. Only the last position is restored, as ">".
      text[i] = '+';
      lastSeparator = i;
    }
  // This sentinel "+" lets the check after the last species see an end. It is still the final
  // character at the pop_back, because digits are only blanked, not removed, until then.
  text += '+';
  bool coefficientMayFollow = true;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (IsLetter(c)) {
      coefficientMayFollow = false;
    } else if (c == '+') {
      const std::size_t next = text.find_first_of("+ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", i + 1);
      // A coefficient may follow only when the next "+" or letter is a letter, that is, when this
      // "+" is an operator. In "H++e-" the first "+" is a charge and the second lets the
      // electron's number go. A letter ends the coefficient, so digits inside a formula or after a
      // charge, like the 2 in "H2O" or "-2" in "Cr2O7-2", stay.
      coefficientMayFollow = next == std::string::npos || text[next] != '+';
    } else if ((IsDigit(c) || c == '.') && coefficientMayFollow) {
      text[i] = ' ';
    }
  }
  if (lastSeparator != std::string::npos) text[lastSeparator] = '>';
  text.pop_back();
  RemoveBlanks(text);
  return 0;
}

int CombineWaterIons(std::string& text) {
  SpeciesTable table = ReadSpeciesTable(text);
  const std::size_t left = table.split, all = table.species.size();
  for (const auto& [hydrogen, factor] : {std::pair<std::string, std::int64_t>{"H+", 1}, {"H3O+", 2}}) {
    CombinePass(table, 0, left, hydrogen, "OH-", factor);
    CombinePass(table, left, all, hydrogen, "OH-", factor);
    CombinePass(table, 0, left, "OH-", hydrogen, factor);
    CombinePass(table, left, all, "OH-", hydrogen, factor);
  }
  return Rebuild(table, text);
}

int BlankPhaseTags(std::string& text) {
  for (const char* tag : {"(aq)", "(g)", "(s)", "(l)"}) {
    const std::string pattern = tag;
    // A tag is replaced by the same number of blanks, so later positions do not shift and the
    // search can resume at the same index. The match is case-sensitive.
    for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at))
      text.replace(at, pattern.size(), pattern.size(), ' ');
  }
  return static_cast<int>(text.size());
}

int RemoveElectronTerms(std::string& text) {
  RemoveBlanks(text);
  // The leading blank guarantees that text[e - 1] and text[start - 1] exist for a term at the very
  // start.
  text.insert(0, 1, ' ');
  for (std::size_t e = 1; e + 1 < text.size(); ++e) {
    // An "e-" right after a letter is part of a formula or charge and is left alone.
    if (text[e] != 'e' || text[e + 1] != '-' || IsLetter(text[e - 1])) continue;
    std::size_t start = e;
    while (start > 1 && (IsDigit(text[start - 1]) || text[start - 1] == '.')) --start;
    // The "+" before the term is blanked if there is one, else the one after it. In
    // "2Fe+3+2e-=2Fe+2" the "+" before "2e-" goes.
    if (text[start - 1] == '+') {
      text[start - 1] = ' ';
    } else if (e + 2 < text.size() && text[e + 2] == '+') {
      text[e + 2] = ' ';
    }
    // Blanking the coefficient, "e" and "-" instead of erasing them keeps the loop index valid for
    // the rest of the text.
    std::fill(text.begin() + static_cast<std::ptrdiff_t>(start), text.begin() + static_cast<std::ptrdiff_t>(e + 2), ' ');
  }
  return 0;
}

int JoinHalfReactions(std::string& first, const std::string& second) {
  const auto sides = [](const std::string& text) {
    // The text is split at the first "=" or ">" only, so any later separator stays inside the
    // right part.
    const std::size_t at = text.find_first_of("=>");
    if (at == std::string::npos) return std::pair<std::string, std::string>{text, ""};
    return std::pair<std::string, std::string>{text.substr(0, at), text.substr(at + 1)};
  };
  const auto [left1, right1] = sides(first);
  const auto [left2, right2] = sides(second);
  // The joined text always uses ">" as its separator, whichever separator either input used.
  first = left1 + "+" + left2 + ">" + right1 + "+" + right2;
  RemoveBlanks(first);
  return 0;
}
