/*
 * Rewrites an expression text in three passes whose order matters: blanks go first, so "( -3" has
 * its "-" right after "(" when zeros are inserted, and zeros go in before sign runs collapse, so
 * "--3" becomes "0--3" and then "0+3".
 */
#include "chemcore/expression_normalise.h"

#include <cstddef>

namespace {

void LowerCaseAndDropBlanks(std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == ' ' || c == '\t') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  }
  text = std::move(out);
}

void InsertLeadingZeros(std::string& text) {
  std::string out;
  out.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '-' && (i == 0 || text[i - 1] == '(')) out += '0';
    out += text[i];
  }
  text = std::move(out);
}

bool IsSign(char c) { return c == '+' || c == '-'; }

void CollapseSignRuns(std::string& text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IsSign(text[i])) {
      out += text[i++];
      continue;
    }
    int minusCount = 0;
    for (; i < text.size() && IsSign(text[i]); ++i) minusCount += text[i] == '-';
    // A run of one sign is copied unchanged; "-+-" has two minus signs and becomes "+".
    out += (minusCount % 2 == 1) ? '-' : '+';
  }
  text = std::move(out);
}

}  // namespace

void NormaliseExpressionText(std::string& text) {
  LowerCaseAndDropBlanks(text);
  InsertLeadingZeros(text);
  CollapseSignRuns(text);
}
