// Small labels that stand over a radio caption's blanks as the superscripts of its unit ("cm" and "3"). Each
// is moved to where its word ends (or, for a degree sign, to just before its word) in the caption as it is
// now, measured in the caption's font, so the labels follow the caption in either language.
#pragma once

#include <span>

#include "platform/afx/wnd.h"

struct SuperscriptLabel {
  int labelId;
  int radioId;
  const char* word;  // a whole word of the caption
  bool beforeWord;   // stand just before the word instead of just after it
};

void PlaceSuperscriptLabels(CWnd& dialog, std::span<const SuperscriptLabel> labels);
