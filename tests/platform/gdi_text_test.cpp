/*
 * Tests font mapping, text metrics, string measuring and text drawing. These cover which face a
 * request maps to, cell heights, one-size cells, "Helv" blank widths, alignment of the reference
 * point, opaque backgrounds, rotation by escapement, tab stops, DrawText formatting, single-byte
 * characters and bad arguments. FontScope creates a font and keeps it selected for one scope.
 * Face, Metrics and Extent read back the selected font's name, its TEXTMETRIC and a string's size.
 * Drawing tests compare the canvas ink box with cells worked out from those measurements.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/platform/gdi_canvas.h"

namespace {

// Selects a new font for the life of the object.
class FontScope {
 public:
  // font_ must be created before old_ selects it; the initialisers run in declaration order, dc_,
  // font_, old_. A negative height asks for the character height and a positive one for the cell
  // height. Escapement is in tenths of a degree.
  FontScope(HDC dc, int height, const char* face, int escapement = 0, int weight = FW_NORMAL)
      : dc_(dc),
        font_(CreateFont(height, 0, escapement, 0, weight, 0, 0, 0, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                         CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, face)),
        old_(SelectObject(dc, font_)) {}
  // Puts the previous font back first so the created font is no longer selected when it is
  // deleted.
  ~FontScope() {
    SelectObject(dc_, old_);
    DeleteObject(font_);
  }
  HFONT font() const { return font_; }

 private:
  HDC dc_;
  HFONT font_;
  HGDIOBJ old_;
};

std::string Face(HDC dc) {
  // GetTextFace writes at most sizeof buffer bytes, 64, terminator included.
  char buffer[64];
  GetTextFace(dc, sizeof buffer, buffer);
  return buffer;
}

TEXTMETRIC Metrics(HDC dc) {
  TEXTMETRIC tm;
  GetTextMetrics(dc, &tm);
  return tm;
}

SIZE Extent(HDC dc, const std::string& text) {
  // Zero-initialised, so a failed measurement reads as 0 x 0.
  SIZE size{};
  GetTextExtentPoint32(dc, text.data(), static_cast<int>(text.size()), &size);
  return size;
}

// Edges count as inside, so a rectangle lies inside itself.
bool Inside(const RECT& inner, const RECT& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
         inner.bottom <= outer.bottom;
}

}  // namespace

struct FaceCase {
  const char* requested;
  const char* family;
  int height;
  int characterHeight;  // tmHeight - tmInternalLeading, to within a pixel
};

// "Helv" comes out at 90 percent of the request: -20 gives a character height of 18, and -11 gives
// 10 (9.9). The face match ignores case ("helv"). An unknown name and an empty name both fall back
// to Liberation Sans at the full height.
TEST(Fonts, FacesMapToTheLiberationFamiliesWithHelvAtNinetyPercent) {
  const FaceCase cases[] = {
      {"Helv", "Liberation Sans", -20, 18},          {"helv", "Liberation Sans", -11, 10},
      {"Times New Roman", "Liberation Serif", -34, 34},
      {"No Such Face", "Liberation Sans", -20, 20},  {"", "Liberation Sans", -16, 16},
  };
  Canvas canvas(10, 10);
  for (const FaceCase& c : cases) {
    FontScope font(canvas.dc(), c.height, c.requested);
    // Stops this test before Face and Metrics read a font that was not created.
    ASSERT_NE(font.font(), nullptr) << c.requested;
    EXPECT_EQ(Face(canvas.dc()), c.family) << c.requested;
    const TEXTMETRIC tm = Metrics(canvas.dc());
    EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, c.characterHeight, 1) << c.requested;
  }
}

// A positive height is the whole cell, so tmHeight equals the request from 12 up to 170. Height 0
// gives a 16-pixel cell.
TEST(Fonts, PositiveHeightIsTheCellAndZeroIsTheDefault) {
  Canvas canvas(10, 10);
  for (int height : {12, 16, 20, 170}) {
    FontScope font(canvas.dc(), height, "Times New Roman");
    EXPECT_EQ(Metrics(canvas.dc()).tmHeight, height) << height;
  }
  FontScope font(canvas.dc(), 0, "Times New Roman");
  EXPECT_EQ(Metrics(canvas.dc()).tmHeight, 16);
}

TEST(Fonts, SystemFontIsProportionalAndBoldWithASixteenPixelCell) {
  Canvas canvas(10, 10);
  // A new Canvas DC holds the system font, so no font is selected here.
  const TEXTMETRIC tm = Metrics(canvas.dc());
  EXPECT_EQ(Face(canvas.dc()), "Liberation Sans");
  EXPECT_EQ(tm.tmHeight, 16);
  EXPECT_EQ(tm.tmAscent, 13);
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_LT(Extent(canvas.dc(), "iiii").cx, Extent(canvas.dc(), "WWWW").cx);
  // The TMPF_FIXED_PITCH bit set means a variable-pitch font, which matches "iiii" measuring
  // narrower than "WWWW".
  EXPECT_NE(tm.tmPitchAndFamily & TMPF_FIXED_PITCH, 0);
}

// Whatever height is asked, "Fixedsys" is its one raster size: an 8 x 15 cell, every character 8 px wide.
TEST(Fonts, FixedsysIsOneEightByFifteenCell) {
  Canvas canvas(10, 10);
  for (int height : {-11, -12, -16, 9, 12, 0}) {
    FontScope font(canvas.dc(), height, "Fixedsys");
    const TEXTMETRIC tm = Metrics(canvas.dc());
    EXPECT_EQ(Face(canvas.dc()), "Liberation Mono") << height;
    EXPECT_EQ(tm.tmHeight, 15) << height;
    EXPECT_EQ(tm.tmAveCharWidth, 8) << height;
    EXPECT_EQ(tm.tmMaxCharWidth, 8) << height;
    // Six single-byte characters at 8 px each give 48, whatever their shapes.
    EXPECT_EQ(Extent(canvas.dc(), "iW 0.\xC5").cx, 48) << height;
    // With no tab stops given, stops fall every 8 average widths, 64 px: "ab" is 16, the tab moves
    // to 64, and "X" adds 8 for 72. LOWORD is the width.
    EXPECT_EQ(LOWORD(GetTabbedTextExtent(canvas.dc(), "ab\tX", 4, 0, nullptr)), 72) << height;
  }
}

// "Helv" texts line up columns and headers with blanks: a blank is 4 px at 11 px (4/7 of the dialog base unit of
// "Helv" 8), scaled with the height; the other characters keep the face's own widths.
TEST(Fonts, HelvBlanksFollowTheBaseUnit) {
  Canvas canvas(10, 10);
  for (auto [height, blank] : {std::pair{-11, 4}, std::pair{-22, 8}}) {
    FontScope font(canvas.dc(), height, "Helv");
    EXPECT_EQ(Extent(canvas.dc(), " ").cx, blank) << height;
    // Blank widths add up exactly: at -11, 30 blanks after "Mol" add 30 * 4 = 120 px.
    EXPECT_EQ(Extent(canvas.dc(), "Mol" + std::string(30, ' ')).cx, Extent(canvas.dc(), "Mol").cx + 30 * blank);
    EXPECT_LT(Extent(canvas.dc(), "i").cx, Extent(canvas.dc(), "W").cx) << height;
  }
}

// The system font's one-size cell stays its own: another request drawn from the same family at the same size
// keeps the family's own cell.
TEST(Fonts, OneSizeCellsAreNotSharedWithOtherRequests) {
  Canvas canvas(10, 10);
  EXPECT_EQ(Metrics(canvas.dc()).tmHeight, 16);
  // Asks for 13-pixel bold characters from the system font's family; a cell under 16 shows the
  // request did not get the system font's own cell.
  FontScope font(canvas.dc(), -13, "Arial", 0, FW_BOLD);
  EXPECT_LT(Metrics(canvas.dc()).tmHeight, 16);
}

TEST(Fonts, WeightItalicAndUnderlineAreKept) {
  Canvas canvas(10, 10);
  // The two 1s after FW_BOLD ask for italic and underline.
  HFONT font = CreateFont(-12, 0, 0, 0, FW_BOLD, 1, 1, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv");
  HGDIOBJ old = SelectObject(canvas.dc(), font);
  const TEXTMETRIC tm = Metrics(canvas.dc());
  EXPECT_EQ(tm.tmWeight, FW_BOLD);
  EXPECT_EQ(tm.tmItalic, 1);
  EXPECT_EQ(tm.tmUnderlined, 1);
  LOGFONT lf;
  // GetObject returns the number of bytes it copied. The LOGFONT keeps the requested "Helv" and
  // -12 even though the drawn face is Liberation Sans.
  EXPECT_EQ(GetObject(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
  EXPECT_STREQ(lf.lfFaceName, "Helv");
  EXPECT_EQ(lf.lfHeight, -12);
  SelectObject(canvas.dc(), old);
  DeleteObject(font);
}

TEST(Text, ReferencePointFollowsTheAlignment) {
  Canvas canvas(120, 60);
  FontScope font(canvas.dc(), -20, "Helv");
  // Transparent mode leaves the background unpainted, so the ink box holds only glyph pixels.
  SetBkMode(canvas.dc(), TRANSPARENT);
  const TEXTMETRIC tm = Metrics(canvas.dc());
  const SIZE size = Extent(canvas.dc(), "HHH");
  struct Case {
    UINT align;
    RECT cell;  // where the text cell must lie for a reference point of (60, 30)
  };
  const Case cases[] = {
      {TA_LEFT | TA_TOP, {60, 30, 60 + size.cx, 30 + tm.tmHeight}},
      {TA_RIGHT | TA_TOP, {60 - size.cx, 30, 60, 30 + tm.tmHeight}},
      {TA_CENTER | TA_BOTTOM, {60 - size.cx / 2 - 1, 30 - tm.tmHeight, 60 + size.cx / 2 + 1, 30}},
      {TA_LEFT | TA_BASELINE, {60, 30 - tm.tmAscent, 60 + size.cx, 30 + tm.tmDescent}},
  };
  for (const Case& c : cases) {
    canvas.Fill(RGB(255, 255, 255));
    SetTextAlign(canvas.dc(), c.align);
    EXPECT_TRUE(TextOut(canvas.dc(), 60, 30, "HHH", 3));
    const RECT ink = canvas.Ink();
    EXPECT_TRUE(Inside(ink, c.cell)) << c.align;
    // More than half the string width must be inked, so the text was really drawn at that spot and
    // not lost.
    EXPECT_GT(ink.right - ink.left, size.cx / 2) << c.align;
  }
  // "H" sits on the baseline.
  canvas.Fill(RGB(255, 255, 255));
  SetTextAlign(canvas.dc(), TA_LEFT | TA_BASELINE);
  TextOut(canvas.dc(), 10, 40, "H", 1);
  // "H" has no descender, so with baseline alignment at y = 40 its ink stops at 40 within a pixel.
  EXPECT_NEAR(canvas.Ink().bottom, 40, 1);
}

// The default mode is OPAQUE. Four blanks draw no glyph pixels, so the only ink is the red
// background, and it covers exactly the measured cell at (7,5). In transparent mode the same
// blanks leave no ink, and Ink returns an empty RECT.
TEST(Text, OpaqueFillsExactlyTheCellAndTransparentDoesNot) {
  Canvas canvas(80, 40);
  FontScope font(canvas.dc(), -16, "Times New Roman");
  SetBkColor(canvas.dc(), RGB(255, 0, 0));
  const SIZE size = Extent(canvas.dc(), "    ");
  EXPECT_EQ(GetBkMode(canvas.dc()), OPAQUE);
  TextOut(canvas.dc(), 7, 5, "    ", 4);
  EXPECT_EQ(canvas.Ink(), (RECT{7, 5, 7 + size.cx, 5 + size.cy}));
  EXPECT_EQ(canvas.Pixel(7, 5), RGB(255, 0, 0));

  canvas.Fill(RGB(255, 255, 255));
  SetBkMode(canvas.dc(), TRANSPARENT);
  TextOut(canvas.dc(), 7, 5, "    ", 4);
  EXPECT_EQ(canvas.Ink(), (RECT{}));
}

struct RotationCase {
  int escapement;
  // Cell of text width w and height h drawn at (x, y) after turning about (x, y).
  RECT (*cell)(int x, int y, int w, int h);
};

TEST(Text, EscapementTurnsTheStringAboutTheTopLeftOfItsCell) {
  // Escapement turns the text counter-clockwise in tenths of a degree. At 900 the cell stands
  // upwards: it reaches w pixels above y and h pixels right of x, giving {x, y - w, x + h, y}.
  const RotationCase cases[] = {
      {0, [](int x, int y, int w, int h) { return RECT{x, y, x + w, y + h}; }},
      {900, [](int x, int y, int w, int h) { return RECT{x, y - w, x + h, y}; }},
      {-900, [](int x, int y, int w, int h) { return RECT{x - h, y, x, y + w}; }},
      {1800, [](int x, int y, int w, int h) { return RECT{x - w, y - h, x, y}; }},
  };
  for (const RotationCase& c : cases) {
    Canvas canvas(200, 200);
    FontScope font(canvas.dc(), 20, "Times New Roman", c.escapement);
    // A black background in the default opaque mode inks the whole turned cell, so the ink box is
    // the cell itself.
    SetBkColor(canvas.dc(), RGB(0, 0, 0));
    const SIZE size = Extent(canvas.dc(), "Axis text");
    TextOut(canvas.dc(), 100, 100, "Axis text", 9);
    const RECT expected = c.cell(100, 100, size.cx, size.cy);
    const RECT ink = canvas.Ink();
    EXPECT_NEAR(ink.left, expected.left, 1) << c.escapement;
    EXPECT_NEAR(ink.top, expected.top, 1) << c.escapement;
    EXPECT_NEAR(ink.right, expected.right, 1) << c.escapement;
    EXPECT_NEAR(ink.bottom, expected.bottom, 1) << c.escapement;
  }
}

TEST(Text, EscapementAtAnAngleKeepsThePivot) {
  Canvas canvas(200, 200);
  FontScope font(canvas.dc(), 20, "Times New Roman", 630);
  SetBkColor(canvas.dc(), RGB(0, 0, 0));
  const SIZE size = Extent(canvas.dc(), "Side");
  TextOut(canvas.dc(), 60, 150, "Side", 4);
  // 63 degrees, matching the escapement of 630, in radians.
  const double a = 63.0 * 3.14159265358979 / 180.0;
  // The corners of the turned cell: (0,0), (w,0), (0,h), (w,h) turned counter-clockwise about (60, 150).
  auto corner = [&](double u, double v) {
    // Maps the cell point (u along the text, v down the cell) onto the canvas. y falls as u grows
    // because canvas y grows downwards.
    return std::pair{60 + u * std::cos(a) + v * std::sin(a), 150 - u * std::sin(a) + v * std::cos(a)};
  };
  // For angles between 0 and 90 degrees, (w,0) is the top corner, (0,h) the bottom and (w,h) the
  // right. The pivot (60,150) is the left edge, so only three corners are needed.
  const auto [x1, y1] = corner(size.cx, 0);
  const auto [x2, y2] = corner(0, size.cy);
  const auto [x3, y3] = corner(size.cx, size.cy);
  const RECT ink = canvas.Ink();
  EXPECT_NEAR(ink.left, 60, 1);
  EXPECT_NEAR(ink.top, y1, 1.5);
  EXPECT_NEAR(ink.right, x3, 1.5);
  EXPECT_NEAR(ink.bottom, y2, 1.5);
  (void)x1;
  (void)x2;
  (void)y3;
}

TEST(Text, UpdatePositionMovesTheCurrentPosition) {
  Canvas canvas(100, 30);
  // With TA_UPDATECP, TextOut ignores its (50,20) and draws from the current position (5,5). It
  // then moves x on by the string width, and y stays 5.
  SetTextAlign(canvas.dc(), TA_UPDATECP);
  MoveToEx(canvas.dc(), 5, 5, nullptr);
  const SIZE size = Extent(canvas.dc(), "ab");
  TextOut(canvas.dc(), 50, 20, "ab", 2);
  POINT position;
  GetCurrentPositionEx(canvas.dc(), &position);
  EXPECT_EQ(position, (POINT{5 + size.cx, 5}));
}

TEST(Text, TabsStopEveryEightAverageCharacterWidths) {
  Canvas canvas(10, 10);
  FontScope font(canvas.dc(), -12, "Fixedsys");
  // At -12, Fixedsys has 8-pixel cells, so every character measures one cell.
  const int cell = Extent(canvas.dc(), "x").cx;
  const DWORD tabbed = GetTabbedTextExtent(canvas.dc(), "ab\tX\tY", 6, 0, nullptr);
  // Stops fall every 8 cells. "ab" takes 2, the tab goes to 8, "X" ends at 9, the next tab goes to
  // 16 and "Y" ends at 17.
  EXPECT_EQ(LOWORD(tabbed), 17 * cell);
  const int stops[] = {40};
  // A single tab position of 40 repeats every 40 px, so two tabs reach 80 and "Z" adds one cell.
  EXPECT_EQ(LOWORD(GetTabbedTextExtent(canvas.dc(), "\t\tZ", 3, 1, stops)), 80 + cell);
  // TextOut does not expand tabs.
  EXPECT_EQ(Extent(canvas.dc(), "a\tb").cx, 2 * cell);
  RECT r{0, 0, 1000, 100};
  // With DT_EXPANDTABS, "a" takes one cell, the tab goes to 8 cells and "b" ends at 9.
  DrawText(canvas.dc(), "a\tb", 3, &r, DT_CALCRECT | DT_EXPANDTABS | DT_SINGLELINE);
  EXPECT_EQ(r.right, 9 * cell);
}

TEST(Text, DrawTextFormatsAndMeasures) {
  Canvas canvas(200, 100);
  FontScope font(canvas.dc(), -11, "Helv");
  const int lineHeight = Metrics(canvas.dc()).tmHeight;

  RECT single{0, 0, 1000, 100};
  // DrawText returns the text height. With prefix handling, "&&" draws one '&', so the width
  // equals that of "A&B".
  EXPECT_EQ(DrawText(canvas.dc(), "A&&B", -1, &single, DT_CALCRECT | DT_SINGLELINE), lineHeight);
  EXPECT_EQ(single.right, Extent(canvas.dc(), "A&B").cx);
  RECT raw{0, 0, 1000, 100};
  DrawText(canvas.dc(), "A&&B", -1, &raw, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
  EXPECT_EQ(raw.right, Extent(canvas.dc(), "A&&B").cx);

  const int wordWidth = Extent(canvas.dc(), "word word").cx;
  // Two pixels over "word word" holds two words but not three, so four words break into two lines.
  RECT wrapped{0, 0, wordWidth + 2, 100};
  EXPECT_EQ(DrawText(canvas.dc(), "word word word word", -1, &wrapped, DT_CALCRECT | DT_WORDBREAK), 2 * lineHeight);
  RECT lines{0, 0, 1000, 100};
  // Both "\r\n" and a lone "\n" end a line, giving three lines.
  EXPECT_EQ(DrawText(canvas.dc(), "one\r\ntwo\nthree", -1, &lines, DT_CALCRECT), 3 * lineHeight);

  // Centred in both directions, clipped to the rectangle.
  SetBkMode(canvas.dc(), TRANSPARENT);
  RECT box{20, 20, 180, 80};
  DrawText(canvas.dc(), "Centre", -1, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  const RECT ink = canvas.Ink();
  EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2);
  // The vertical centre is checked with a wider tolerance than the horizontal one.
  EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 50, 4);
  canvas.Fill(RGB(255, 255, 255));
  RECT narrow{10, 10, 20, 30};
  // Without DT_NOCLIP, the 10-pixel-wide rectangle clips the long text, so no ink falls outside
  // it.
  DrawText(canvas.dc(), "Clipped text", -1, &narrow, DT_SINGLELINE);
  EXPECT_TRUE(Inside(canvas.Ink(), narrow));
}

TEST(Text, Windows1252BytesDrawAndControlBytesTakeNoRoom) {
  Canvas canvas(10, 10);
  // Uses the system font of a new Canvas DC. Bytes 0xD8 and 0x80 both have glyphs with width.
  EXPECT_GT(Extent(canvas.dc(), "\xD8").cx, 0);
  EXPECT_GT(Extent(canvas.dc(), "\x80").cx, 0);  // the euro sign
  // Control bytes 0x01 and 0x81 add no width to "a".
  EXPECT_EQ(Extent(canvas.dc(), "a\x01\x81").cx, Extent(canvas.dc(), "a").cx);
  int widths[3];
  // Fills three widths for 'a' through 'c'; widths[0] belongs to 'a'.
  EXPECT_TRUE(GetCharWidth32(canvas.dc(), 'a', 'c', widths));
  EXPECT_EQ(widths[0], Extent(canvas.dc(), "a").cx);
}

TEST(Text, BadInputFailsCleanly) {
  Canvas canvas(10, 10);
  SIZE size;
  // A null DC fails. A null string fails unless the count is 0. A count of 1 << 30, far beyond the
  // one-byte string, must fail. DrawText with no rectangle returns 0, mode 7 is refused with 0,
  // and a pointer that is not a DC makes SetTextColor return CLR_INVALID.
  EXPECT_FALSE(TextOut(nullptr, 0, 0, "x", 1));
  EXPECT_FALSE(TextOut(canvas.dc(), 0, 0, nullptr, 3));
  EXPECT_TRUE(TextOut(canvas.dc(), 0, 0, nullptr, 0));
  EXPECT_FALSE(GetTextExtentPoint32(canvas.dc(), "x", 1 << 30, &size));
  EXPECT_EQ(DrawText(canvas.dc(), "x", 1, nullptr, 0), 0);
  EXPECT_EQ(SetBkMode(canvas.dc(), 7), 0);
  EXPECT_EQ(SetTextColor(reinterpret_cast<HDC>(&size), 0), CLR_INVALID);
}
