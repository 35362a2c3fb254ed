// The ternary plot's data sets: up to four texts of points "A B label", A the apex component's and B the
// right corner's percentage. The parser joins the words of a label into one token, reads numbers pairwise,
// and gives each point its label with the tags "[-s]" (no symbol), "[-t]" (no text), "[sf]" (small font)
// and "[bf]" (big font) at its end.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int kTernaryDataSets = 4;
inline constexpr int kTernaryMaxPoints = 202;
inline constexpr std::size_t kTernaryDataTextMax = 7676;  // the data field's limit: a line read whole

struct TernaryPoint {
  float a = 0.0f;
  float b = 0.0f;
  std::string label;  // tags included
};
using TernaryDataSet = std::vector<TernaryPoint>;

// The points of one text. Never fails: a refused label becomes its refusal text ("Max.18 chars!",
// "Max.18 tegn!" for Norwegian, 47), a point outside the triangle gets the label "[-s][-t]", a token of 36
// or more characters ends the set, and an odd trailing value is dropped.
TernaryDataSet ParseTernaryDataSet(std::string_view text, int languageCode);

// Each label tag, counted once however often it occurs.
struct LabelTags {
  bool hideSymbol = false;  // "[-s]"
  bool hideText = false;    // "[-t]"
  bool small = false;       // "[sf]"
  bool big = false;         // "[bf]"
};
LabelTags TagsOf(std::string_view label);
// The label shortened by four characters for each of the named tags it holds (a tag elsewhere than at the
// end still shortens it).
std::string StripLabelTags(std::string_view label, bool symbol, bool text, bool fonts);
