// A wrapper's own font, brush and colours, and what it answers to the colour request.
#include <gtest/gtest.h>

#include "framework/control_appearance.h"
#include "platform/controls/control_classes.h"
#include "platform/core/api.h"
#include "platform/gdi/gdi.h"

namespace {

constexpr ControlFontSpec kHelv11{-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv"};

class ControlAppearanceTest : public ::testing::Test {
 protected:
  // Reset comes first so that no class or window from an earlier test is left. The Static class
  // must be registered before CreateWindowEx can make the control. The DC is the control's own, so
  // every colour the appearance writes can be read back from it.
  void SetUp() override {
    ResetWindowSystem();
    RegisterStandardControlClasses();
    control_ = CreateWindowEx(0, "Static", "", WS_POPUP, 0, 0, 20, 20, nullptr, nullptr, nullptr, nullptr);
    dc_ = GetDC(control_);
  }
  // The DC is released while its window still exists, and the reset after that leaves an empty
  // window system for the next test.
  void TearDown() override {
    ReleaseDC(control_, dc_);
    ResetWindowSystem();
  }
  HWND control_ = nullptr;
  HDC dc_ = nullptr;
};

TEST_F(ControlAppearanceTest, AnswersOnlyWhenGivenABrushOrColours) {
  ControlAppearance nothing;
  // An appearance with nothing set, or with only a font, answers with a null brush.
  EXPECT_EQ(nothing.AnswerColorRequest(control_, dc_), nullptr);

  ControlAppearance font_only;
  EXPECT_EQ(font_only.SetFont(control_, kHelv11), 1);
  EXPECT_EQ(font_only.AnswerColorRequest(control_, dc_), nullptr);

  // Colours without a brush: the window class's brush, else white.
  ControlAppearance colours_only;
  // The 1 turns the text colour on and the 0 leaves the background colour off, as the checks below
  // show, so RGB(9, 9, 9) must never reach the DC.
  colours_only.SetColors(1, RGB(255, 0, 0), 0, RGB(9, 9, 9), OPAQUE);
  // A known background colour is set first, so the check below can show that the disabled
  // background colour was not written.
  SetBkColor(dc_, RGB(1, 1, 1));
  HBRUSH answer = colours_only.AnswerColorRequest(control_, dc_);
  // The expected brush is worked out the same way, so the check holds whether or not the Static
  // class registers a background brush.
  const auto class_brush = reinterpret_cast<HBRUSH>(GetClassLongPtr(control_, GCLP_HBRBACKGROUND));
  EXPECT_EQ(answer, class_brush ? class_brush : static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  EXPECT_EQ(GetTextColor(dc_), RGB(255, 0, 0));
  EXPECT_EQ(GetBkColor(dc_), RGB(1, 1, 1));  // its flag is off
  EXPECT_EQ(GetBkMode(dc_), OPAQUE);          // the mode always applies

  ControlAppearance grey;
  // SetBackgroundBrush returns the brush it made, and the answer must be that same handle.
  HBRUSH brush = grey.SetBackgroundBrush(RGB(192, 192, 192));
  EXPECT_EQ(grey.AnswerColorRequest(control_, dc_), brush);
}

// Each SetFont and SetBackgroundBrush after the first replaces the object before it, so exactly
// two GDI objects exist at a time. Leaving the scope deletes both of them.
TEST_F(ControlAppearanceTest, OwnsExactlyOneFontAndOneBrush) {
  const std::size_t before = GdiObjectCount();
  {
    ControlAppearance appearance;
    appearance.SetBackgroundBrush(RGB(192, 192, 192));
    appearance.SetBackgroundBrush(RGB(255, 255, 255));
    appearance.SetFont(control_, kHelv11);
    appearance.SetFont(control_, kHelv11);
    EXPECT_EQ(GdiObjectCount(), before + 2);
    // SetFont also sends the font to the window, so WM_GETFONT returns the handle the appearance
    // owns.
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(control_, WM_GETFONT, 0, 0)), appearance.font());
  }
  EXPECT_EQ(GdiObjectCount(), before);
}

TEST_F(ControlAppearanceTest, AFontForNoWindowKeepsThePreviousOne) {
  ControlAppearance appearance;
  ASSERT_EQ(appearance.SetFont(control_, kHelv11), 1);
  HFONT previous = appearance.font();
  const std::size_t before = GdiObjectCount();
  // A null window gives 0, and no font is created or deleted, so the count and font() stay as they
  // were.
  EXPECT_EQ(appearance.SetFont(nullptr, kHelv11), 0);
  EXPECT_EQ(appearance.font(), previous);
  EXPECT_EQ(GdiObjectCount(), before);
}

}  // namespace
