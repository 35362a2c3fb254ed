// The ternary data parser: numbers in pairs, label words joined into one token, tags and their length
// limits, points outside the triangle, and texts that end a set early.
#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

#include "plots/ternary_data_logic.h"

namespace {

struct Expected {
  float a, b;
  std::string label;
};

void ExpectPoints(const std::string& text, const std::vector<Expected>& expected, int language = 44) {
  const TernaryDataSet points = ParseTernaryDataSet(text, language);
  ASSERT_EQ(points.size(), expected.size()) << text;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_FLOAT_EQ(points[i].a, expected[i].a) << text << " #" << i;
    EXPECT_FLOAT_EQ(points[i].b, expected[i].b) << text << " #" << i;
    EXPECT_EQ(points[i].label, expected[i].label) << text << " #" << i;
  }
}

TEST(TernaryData, PairsAndLabels) {
  const struct {
    std::string text;
    std::vector<Expected> points;
  } cases[] = {
      {"10 20 30", {{10, 20, ""}}},                      // 30 waits for a partner
      {"abc 10 20", {{0, 10, ""}}},                      // a leading non-number counts as 0
      {"10 20 first 30 40 second", {{10, 20, "first"}, {30, 40, "second"}}},
      {"10 20 one two 30 40", {{10, 20, "one two"}, {30, 40, ""}}},
      {"10 20 sample 2 30 40", {{10, 20, "sample"}, {2, 30, ""}}},  // a label cannot end in a number
      {"10 .5 x", {}},                                   // one token, no number
      {"10. 20 x", {{10, 20, "x"}}},
      {"10 20 Sample one\r\n30 30 B[bf]", {{10, 20, "Sample one"}, {30, 30, "B[bf]"}}},
      {"10\n20", {{10, 20, ""}}},                         // line breaks are blanks
      {"10\t20 a b", {{10, 0, ""}}},  // only blanks split numbers from a label: "20 a b" is one token
      {"10 20 first second-label", {{10, 20, "first second-label"}}},
      {"10 20 old 30 40 x y", {{10, 20, "old"}, {30, 40, "x y"}}},
      {"1e1 2E1", {{10, 20, ""}}},
      {"1e1.5 20 30", {{0, 20, ""}}},                    // an exponent with a point is no number
      {"10 20 x 5,5 y", {{10, 20, "x 5,5 y"}}},
      {"  10 20  spaced   out  ", {{10, 20, "spaced   out "}}},  // the last character stays a blank
      {"10\x01" "20", {{10, 20, ""}}},
  };
  for (const auto& c : cases) ExpectPoints(c.text, c.points);
}

TEST(TernaryData, PointsOutsideTheTriangleHideTheirLabel) {
  ExpectPoints("60 50 x", {{60, 50, "[-s][-t]"}});
  ExpectPoints("60 50", {{60, 50, ""}});
  ExpectPoints("-1 50 x 101 0 y 50 50 z", {{-1, 50, "[-s][-t]"}, {101, 0, "[-s][-t]"}, {50, 50, "z"}});
  ExpectPoints("1e300 1 x", {{INFINITY, 1, "[-s][-t]"}});
}

TEST(TernaryData, LabelLengthsByTag) {
  const std::string nineteen = "abcdefghijklmnopqrs";
  const struct {
    std::string label;
    std::string english;
    std::string norwegian;
  } cases[] = {
      {nineteen.substr(0, 18), nineteen.substr(0, 18), nineteen.substr(0, 18)},
      {nineteen, "Max.18 chars!", "Max.18 tegn!"},
      {nineteen + "[-t]", "", ""},  // a refused hidden text changes nothing
      {nineteen.substr(0, 14) + "[bf]", nineteen.substr(0, 14) + "[bf]", nineteen.substr(0, 14) + "[bf]"},
      {nineteen.substr(0, 15) + "[bf]", "Max.14 chars!", "Max.14 tegn!"},
      {nineteen + "x[sf]", nineteen + "x[sf]", nineteen + "x[sf]"},
      {nineteen + "xy[sf]", "Max.20 chars!", "Max.20 tegn!"},
      {nineteen.substr(0, 14) + "[bf][-s]", nineteen.substr(0, 14) + "[bf][-s]", nineteen.substr(0, 14) + "[bf][-s]"},
      {nineteen.substr(0, 18) + "[-s][-s]", "Max.18 chars!", "Max.18 tegn!"},  // a tag counts once
  };
  for (const auto& c : cases) {
    ExpectPoints("10 10 " + c.label, {{10, 10, c.english}}, 44);
    ExpectPoints("10 10 " + c.label, {{10, 10, c.norwegian}}, 47);
  }
  // A later label token of the same point replaces the label, a refused hidden one leaves it.
  ExpectPoints("10 10 first\nsecond", {{10, 10, "second"}});
  ExpectPoints("10 10 ok\n" + nineteen + "[-t]", {{10, 10, "ok"}});
}

TEST(TernaryData, JoinerWhenEveryCharacterOccurs) {
  std::string all;
  for (int c = ' '; c <= '~'; ++c) all += static_cast<char>(c);
  // With every printable character taken, '_' joins and the text's own '_' become blanks.
  const TernaryDataSet points = ParseTernaryDataSet("10 20 a_b " + all.substr(0, 20) + " 30 40 " + all.substr(20), 44);
  ASSERT_GE(points.size(), 1u);
  EXPECT_EQ(points[0].a, 10);
  EXPECT_EQ(points[0].b, 20);
}

TEST(TernaryData, SetsEndEarly) {
  std::string many;
  for (int i = 0; i < 250; ++i) many += "1 1 p ";
  const TernaryDataSet full = ParseTernaryDataSet(many, 44);
  ASSERT_EQ(full.size(), 202u);
  EXPECT_EQ(full[200].label, "p");
  EXPECT_EQ(full[201].label, "");  // the set stops as soon as the 202nd point is complete

  ExpectPoints("10 20 x 30 30 " + std::string(36, 'y') + " 40 40 z", {{10, 20, "x"}, {30, 30, ""}});
  ExpectPoints("10 20 x 30 30 " + std::string(35, 'y'), {{10, 20, "x"}, {30, 30, "Max.18 chars!"}});

  std::string longText(2550, ' ');
  longText += "1 2 3 4 5 6";  // only the first 2556 characters are read
  ExpectPoints(longText, {{1, 2, ""}});
}

TEST(TernaryData, TagsAndTheirCut) {
  EXPECT_EQ(StripLabelTags("Big font[bf][-s]", true, true, false), "Big font[bf]");
  EXPECT_EQ(StripLabelTags("Big font[bf][-s]", true, false, true), "Big font");
  EXPECT_EQ(StripLabelTags("[-s]tag first", true, true, false), "[-s]tag f");  // a tag elsewhere still cuts
  EXPECT_EQ(StripLabelTags("[-s]", true, true, true), "");
  const LabelTags tags = TagsOf("x[sf][-t][sf]");
  EXPECT_TRUE(tags.small && tags.hideText && !tags.big && !tags.hideSymbol);
}

}  // namespace
