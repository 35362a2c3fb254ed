// The 3-D frame and button faces, pixel by pixel on small surfaces.
#include <gtest/gtest.h>

#include "framework/draw_3d.h"
#include "platform/gdi/recording.h"
#include "tests/framework/test_canvas.h"

namespace {

using Art = std::vector<std::string>;

// Green is not in the legend, so pixels the drawing leaves alone show as '.' in the art.
constexpr COLORREF kCanvas = RGB(0, 128, 0);
constexpr COLORREF kShadow = RGB(127, 127, 127);
constexpr COLORREF kLight = RGB(192, 192, 192);
// Each colour the drawing may use maps to one character, so a surface can be compared row by row
// as text.
const ColorLegend kLegend = {
    {RGB(0, 0, 0), '#'}, {RGB(255, 255, 255), 'W'}, {kShadow, 's'}, {kLight, 'l'},
    {RGB(255, 0, 0), 'r'}, {RGB(0, 0, 255), 'b'}, {RGB(255, 255, 0), 'y'}, {RGB(0, 255, 255), 'c'},
};

// Each case gives the pressed flag and the full picture that is expected on a 12 x 11 canvas.
struct BorderCase {
  const char* name;
  BOOL pressed;
  Art expected;
};

// A face of 4 x 3 at (4, 4): the frame spans (1, 1) to (10, 9).
const BorderCase kBorderCases[] = {
    {"raised",
     FALSE,
     {"............",
      "..########..",
      ".#WWWWWWWs#.",
      ".#WWWWWWss#.",
      ".#WW....ss#.",
      ".#WW....ss#.",
      ".#WW....ss#.",
      ".#Wsssssss#.",
      ".#ssssssss#.",
      "..########..",
      "............"}},
    {"pressed",
     TRUE,
     {"............",
      "..########..",
      ".##########.",
      ".##ssssss##.",
      ".##slllll##.",
      ".##sl....##.",
      ".##sl....##.",
      ".##sl....##.",
      ".##########.",
      "..########..",
      "............"}},
};

TEST(Draw3dBorder, DrawsTheFrameLineByLine) {
  for (const BorderCase& c : kBorderCases) {
    SCOPED_TRACE(c.name);
    TestCanvas canvas(12, 11, kCanvas);
    const std::size_t objects = GdiObjectCount();
    // Passing (1, 1) with a 4 x 3 face puts the face at (4, 4), so the frame is 3 pixels deep on
    // every side. The face ends at column 7, and columns 8 to 10 hold the frame. When pressed, the
    // inner edge moves in by one.
    EXPECT_EQ(Draw3dBorder(canvas.dc(), 1, 1, 4, 3, c.pressed), 1);
    EXPECT_EQ(canvas.Art(kLegend), c.expected);
    // The object count is unchanged after drawing, so every pen the border makes is deleted again.
    EXPECT_EQ(GdiObjectCount(), objects);
  }
}

// A device whose colour table has two entries or none draws the shadow and light lines white.
TEST(Draw3dBorder, DrawsOnlyBlackAndWhiteWithoutAColourTable) {
  // numColors of 2 and of -1 are the two devices without a colour table.
  for (const int num_colors : {2, -1}) {
    for (const BOOL pressed : {FALSE, TRUE}) {
      RecordingOptions options;
      options.caps.numColors = num_colors;
      auto log = std::make_shared<DrawingLog>();
      HDC dc = CreateRecordingDC(options, log);
      Draw3dBorder(dc, 0, 0, 4, 3, pressed);
      DeleteDC(dc);
      std::vector<COLORREF> colors;
      // Each record is one line with its pen, and the border draws twelve lines. Raised, the first
      // four lines are black and the other eight are white. Pressed, eight are black and four are
      // white.
      for (const DrawingRecord& line : log->records) colors.push_back(line.pen.color);
      const COLORREF k = RGB(0, 0, 0), w = RGB(255, 255, 255);
      const std::vector<COLORREF> pressed_colors{k, k, k, k, k, k, k, k, w, w, w, w};
      const std::vector<COLORREF> raised_colors{k, k, k, k, w, w, w, w, w, w, w, w};
      EXPECT_EQ(colors, pressed ? pressed_colors : raised_colors);
    }
  }
}

// This builds an owner-draw button item of 12 x 10 at the origin that draws into dc with the given
// action and state.
DRAWITEMSTRUCT ButtonItem(HDC dc, UINT action, UINT state) {
  DRAWITEMSTRUCT item;
  item.CtlType = ODT_BUTTON;
  item.itemAction = action;
  item.itemState = state;
  item.hDC = dc;
  item.rcItem = {0, 0, 12, 10};
  return item;
}

struct ButtonCase {
  const char* name;
  UINT action;
  UINT state;
  // result is the value Draw3dButton is expected to return for the case.
  int result;
  Art expected;
};

// A 2 x 2 face picture stretched into the 6 x 4 face of a 12 x 10 button.
const ButtonCase kButtonCases[] = {
    {"raised",
     ODA_DRAWENTIRE,
     0,
     1,
     {".##########.",
      "#WWWWWWWWWs#",
      "#WWWWWWWWss#",
      "#WWrrrbbbss#",
      "#WWrrrbbbss#",
      "#WWyyycccss#",
      "#WWyyycccss#",
      "#Wsssssssss#",
      "#ssssssssss#",
      ".##########."}},
    {"pressed: the face one pixel further in",
     ODA_SELECT,
     ODS_SELECTED,
     1,
     {".##########.",
      "############",
      "##ssssssss##",
      "##slllllll##",
      "##slrrrbbb##",
      "##slrrrbbb##",
      "##slyyyccc##",
      "##slyyyccc##",
      "############",
      ".##########."}},
    {"disabled: checkered with light grey",
     ODA_DRAWENTIRE,
     ODS_DISABLED,
     1,
     {".##########.",
      "#WWWWWWWWWs#",
      "#WWWWWWWWss#",
      "#WWlrlblbss#",
      "#WWrlrlblss#",
      "#WWlylclcss#",
      "#WWylylclss#",
      "#Wsssssssss#",
      "#ssssssssss#",
      ".##########."}},
    {"focus change only",
     ODA_FOCUS,
     ODS_FOCUS,
     0,
     {"............",
      "............",
      "............",
      "............",
      "............",
      "............",
      "............",
      "............",
      "............",
      "............"}},
};

TEST(Draw3dButton, DrawsTheFaceThenTheFrame) {
  // Draw3dButton loads this 2 x 2 bitmap by the name it is given.
  ScopedBitmap face("FACE", {{RGB(255, 0, 0), RGB(0, 0, 255)}, {RGB(255, 255, 0), RGB(0, 255, 255)}});
  for (const ButtonCase& c : kButtonCases) {
    SCOPED_TRACE(c.name);
    TestCanvas canvas(12, 10, kCanvas);
    const DRAWITEMSTRUCT item = ButtonItem(canvas.dc(), c.action, c.state);
    EXPECT_EQ(Draw3dButton(&item, "FACE", 1), c.result);
    EXPECT_EQ(canvas.Art(kLegend), c.expected);
  }
}

TEST(Draw3dButton, WithoutAPictureTheFaceIsLightGrey) {
  TestCanvas canvas(12, 10, kCanvas);
  const DRAWITEMSTRUCT item = ButtonItem(canvas.dc(), ODA_DRAWENTIRE, 0);
  EXPECT_EQ(Draw3dButton(&item, "", 1), 1);
  // With an empty picture name, the button still returns 1, and row 4 shows the face in columns 3
  // to 8 in light grey.
  EXPECT_EQ(canvas.Art(kLegend)[4], "#WWllllllss#");
}

TEST(Draw3dButton, DrawsNothingForOtherControls) {
  TestCanvas canvas(12, 10, kCanvas);
  DRAWITEMSTRUCT item = ButtonItem(canvas.dc(), ODA_DRAWENTIRE, 0);
  item.CtlType = ODT_STATIC;
  // Any control type other than a button gives 0, and not a pixel is drawn.
  EXPECT_EQ(Draw3dButton(&item, "", 1), 0);
  for (const std::string& row : canvas.Art(kLegend)) EXPECT_EQ(row, "............");
}

}  // namespace
