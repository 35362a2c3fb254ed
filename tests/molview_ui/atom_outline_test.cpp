// Atoms on the viewer's white ground, drawn on a recording DC in every element colour the viewer ships: a small
// one shows in its own colour when that stands out, else inside the black outline; a large one always has it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "molview/colour_contrast_logic.h"
#include "molview/molecule_drawing.h"
#include "molview/viewer_params_logic.h"
#include "platform/afx/dc.h"
#include "platform/gdi/recording.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

// The pen of the one circle drawn `diameter` pixels wide in this colour.
PenSpec EdgeOf(std::uint8_t red, std::uint8_t green, std::uint8_t blue, int diameter) {
  auto log = std::make_shared<DrawingLog>();
  CDC dc;
  dc.Attach(CreateRecordingDC({}, log));
  const AtomCircle circle{10, 10, 10 + diameter, 10 + diameter, red, green, blue};
  DrawMoleculeCircles(dc, {&circle, 1});
  for (const DrawingRecord& record : log->records) {
    if (record.op == DrawingRecord::Op::Ellipse) return record.pen;
  }
  ADD_FAILURE() << "no circle drawn";
  return {};
}

RgbColour ColourOf(COLORREF colour) {
  return {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
}

TEST(AtomOutline, EveryElementsSmallAtomStandsOutFromTheWhiteGround) {
  const ViewerParams table = LoadViewerParams(SourceDir() / "dats" / "mwpara.dat", 44);
  ASSERT_GE(table.elements.size(), 100u);
  for (const ViewerElement& element : table.elements) {
    for (int diameter : {3, 5, 6, 12}) {
      const PenSpec edge = EdgeOf(element.red, element.green, element.blue, diameter);
      ASSERT_TRUE(edge.visible);
      EXPECT_GE(ContrastRatio(ColourOf(edge.color), {255, 255, 255}), 3.0) << element.symbol << " " << diameter;
    }
  }
}

TEST(AtomOutline, PaleColoursAloneGetTheOutlineOnSmallAtoms) {
  struct Case {
    const char* element;
    RgbColour colour;
    bool outlined;
  };
  const Case cases[] = {
      {"H", {255, 255, 255}, true},  {"Ce", {255, 255, 199}, true}, {"Pr", {217, 255, 199}, true},
      {"Nd", {199, 255, 199}, true}, {"S", {255, 255, 48}, true},   {"C", {144, 144, 144}, false},
      {"N", {48, 80, 248}, false},   {"O", {255, 13, 13}, false},   {"Fe", {224, 102, 51}, false},
  };
  for (const Case& c : cases) {
    const COLORREF own = RGB(c.colour.red, c.colour.green, c.colour.blue);
    EXPECT_EQ(EdgeOf(c.colour.red, c.colour.green, c.colour.blue, 4).color, c.outlined ? kBlack : own) << c.element;
    EXPECT_EQ(EdgeOf(c.colour.red, c.colour.green, c.colour.blue, 6).color, kBlack) << c.element;
  }
}

TEST(AtomOutline, ContrastRunsFromOneForEqualColoursToTwentyOneForBlackOnWhite) {
  struct Case {
    RgbColour a, b;
    double ratio;
  };
  const Case cases[] = {
      {{255, 255, 255}, {0, 0, 0}, 21.0},
      {{0, 0, 0}, {255, 255, 255}, 21.0},
      {{144, 144, 144}, {144, 144, 144}, 1.0},
      {{255, 255, 199}, {255, 255, 255}, 1.03},
      {{144, 144, 144}, {255, 255, 255}, 3.19},
  };
  for (const Case& c : cases) EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.005);
}

}  // namespace
