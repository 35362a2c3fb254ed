#include <gtest/gtest.h>

#include "base/cp1252.h"
#include "base/cp1252_literal.h"

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
  for (int b = 1; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1252(Cp1252ToUtf8(byte)), byte) << "byte " << b;
  }
}

TEST(Cp1252, HighControlRangeMapsAsTheCodePage) {
  const struct {
    unsigned char byte;
    char32_t codePoint;
  } cases[] = {{0x80, 0x20AC}, {0x85, 0x2026}, {0x8A, 0x0160}, {0x96, 0x2013}, {0x99, 0x2122},
               {0x9F, 0x0178}, {0x81, 0x0081}, {0x8D, 0x008D}, {0x9D, 0x009D}, {0xE6, 0x00E6}};
  for (const auto& c : cases) {
    EXPECT_EQ(Cp1252ToCodePoint(c.byte), c.codePoint);
    EXPECT_EQ(CodePointToCp1252(c.codePoint), c.byte);
  }
}

TEST(Cp1252, Utf8ConversionOfNorwegianAndUnmappable) {
  EXPECT_EQ(Cp1252ToUtf8("bl\xE5 \xE6\xF8\xC5 \x80"), "blå æøÅ €");
  EXPECT_EQ(Utf8ToCp1252("blå æøÅ €"), "bl\xE5 \xE6\xF8\xC5 \x80");
  EXPECT_EQ(Utf8ToCp1252("α→x"), "??x");          // not in the code page
  EXPECT_EQ(Utf8ToCp1252("a\xC3"), "a?");          // truncated sequence
  EXPECT_EQ(Utf8ToCp1252("\xC0\xAF|\xED\xA0\x80"), "??|???");  // overlong form, surrogate
}

TEST(Cp1252, CaseFoldingKnowsLatin1Letters) {
  EXPECT_EQ(ToUpper1252("\xE6\xF8\xE5 abc \x9A\x9C\xFF \xDF\xF7"), "\xC6\xD8\xC5 ABC \x8A\x8C\x9F \xDF\xF7");
  EXPECT_EQ(ToLower1252("\xC6\xD8\xC5 ABC \x8A\x8C\x9F \xD7"), "\xE6\xF8\xE5 abc \x9A\x9C\xFF \xD7");
  EXPECT_TRUE(EqualsIgnoreCase1252("bl\xE5" "b\xE6r", "BL\xC5" "B\xC6R"));
  EXPECT_FALSE(EqualsIgnoreCase1252("abc", "abcd"));
  EXPECT_LT(CompareIgnoreCase1252("abc", "ABD"), 0);
  EXPECT_GT(CompareIgnoreCase1252("\xF8", "Z"), 0);
  EXPECT_TRUE(StartsWithIgnoreCase1252("\xC6rfugl", "\xE6R"));
}

TEST(Cp1252, LiteralIsConvertedAtCompileTime) {
  constexpr const char* text = "Løs æøå ÆØÅ €"_cp;
  EXPECT_STREQ(text, "L\xF8s \xE6\xF8\xE5 \xC6\xD8\xC5 \x80");
  EXPECT_STREQ("plain"_cp, "plain");
}
