// A dialog's control set-up from its table: wrappers with colours, fonts and pictures, and how the dialog
// base passes colour requests and paint notices on to them.
#include <gtest/gtest.h>

#include "framework/control_wrappers.h"
#include "framework/dialog_life.h"
#include "framework/generated_dialog.h"
#include "framework/private_message.h"
#include "framework/sim_modal_dlg.h"
#include "platform/dialogs/message_box.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "tests/framework/test_canvas.h"
#include "tests/platform/resources_fixture.h"

namespace {

constexpr const char* kTemplate = R"(DIALOG SETUPTEST
CAPTION "Setup"
STYLE WS_POPUP WS_CAPTION WS_SYSMENU DS_MODALFRAME
FONT 8 "Helv"
RECT 0 0 160 80
CONTROL static 10 "Grey" 4 4 40 10
CONTROL static 11 "Font only" 4 16 40 10
CONTROL static 12 "Plain" 4 28 40 10
CONTROL edit 13 "" 4 40 40 12
CONTROL button 20 "WMPBKGRND" 60 4 12 8 BS_OWNERDRAW
CONTROL button 21 "WMP3DBUTTON" 60 20 20 16 BS_OWNERDRAW
CONTROL button 22 "wmp3dbutton" 60 40 20 16 BS_OWNERDRAW
CONTROL button 23 "WMPGRAPHIC" 90 4 20 16 BS_OWNERDRAW
CONTROL button 24 "WMPGRAPHIC" 90 24 20 16 BS_OWNERDRAW
CONTROL button 2 "Lukk" 90 60 40 14 WS_TABSTOP
)";

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGrey = RGB(192, 192, 192);

constexpr ControlFont kHelv11{"Helv", -11};
constexpr ControlFont kHelv16Bold{"Helv", -16, FW_BOLD};
constexpr ControlSetup kControls[] = {
    {10, 10, Grey()},
    {11, 11, FontOnly(&kHelv11)},
    {13, 13, White(&kHelv16Bold)},
    {20, 20, Picture(ControlPicture::kBackdrop, "SETUPFACE")},
    {21, 21, Picture(ControlPicture::kButtonFace, "SETUPFACE")},
    {23, 23, Picture(ControlPicture::kStretched, "SETUPFACE")},
    {30, 99, Grey()},  // not in the template
};

// A missing picture is reported once per run: only one test draws it.
constexpr ControlSetup kMissingPicture[] = {{24, 24, Picture(ControlPicture::kCentred, "NO_SUCH_PICTURE")}};

constexpr DialogSetup kSetup{kControls};
constexpr DialogSetup kMissingPictureSetup{kMissingPicture};

template <const DialogSetup& kDialogSetup>
class SetupDlg : public CGeneratedDialog<CSimModalDlg> {
 public:
  SetupDlg(const char* name, CWnd* parent) : CGeneratedDialog(kDialogSetup, name, parent) {}
  // What the author's initialisation found: the grey static's wrapper already attached.
  static inline bool wrapper_seen_by_init = false;

  int InitUserDialog() override {
    wrapper_seen_by_init = dynamic_cast<CUserStatic*>(CWnd::FromHandlePermanent(::GetDlgItem(m_hWnd, 10)));
    return 1;
  }
};

// Asks the dialog for a control's colours, as the control does before it paints.
struct ColorAnswer {
  std::optional<COLORREF> brush;  // none: the dialog gave no brush of a wrapper
  int bk_mode = 0;
  COLORREF bk_color = 0;
  COLORREF text_color = 0;
  bool wrapper_answered = false;
};

ColorAnswer AskColors(HWND dialog, int id, UINT kind) {
  HWND control = id ? GetDlgItem(dialog, id) : dialog;
  HDC dc = GetDC(control);
  SetTextColor(dc, RGB(1, 2, 3));
  auto brush = reinterpret_cast<HBRUSH>(SendMessage(dialog, WM_CTLCOLORMSGBOX + kind, reinterpret_cast<WPARAM>(dc),
                                                    reinterpret_cast<LPARAM>(control)));
  ColorAnswer answer;
  LOGBRUSH logical;
  if (brush && GetObject(brush, sizeof logical, &logical)) answer.brush = logical.lbColor;
  answer.bk_mode = GetBkMode(dc);
  answer.bk_color = GetBkColor(dc);
  answer.text_color = GetTextColor(dc);
  answer.wrapper_answered = id && SendPrivateMessage(control, kColorRequest, reinterpret_cast<LPARAM>(dc)) != 0;
  ReleaseDC(control, dc);
  return answer;
}

class ControlSetupTest : public ::testing::Test {
 protected:
  ScopedResource template_{ResourceType::Dialog, "SETUPTEST", kTemplate};
  ScopedBitmap face_{"SETUPFACE", {{kRed, kBlue}, {kBlue, kRed}}};
  UiDriver driver_{&RunEmptyFrameApp};
  HWND dialog_ = nullptr;

  template <const DialogSetup& kDialogSetup = kSetup>
  void Open() {
    ASSERT_TRUE(
        driver_.Do([] { RunModalDialog<SetupDlg<kDialogSetup>>("SETUPTEST", CWnd::GetActiveWindow()); }));
    for (HWND top : driver_.TopLevels())
      if (driver_.Text(top) == "Setup") dialog_ = top;
    ASSERT_NE(dialog_, nullptr);
  }
  COLORREF PixelAt(int id, int x, int y) {
    return driver_.Call([this, id, x, y] {
      RECT r;
      GetWindowRect(GetDlgItem(dialog_, id), &r);
      MapWindowPoints(nullptr, dialog_, &r);
      HDC dc = GetDC(dialog_);
      const COLORREF pixel = GetPixel(dc, r.left + x, r.top + y);
      ReleaseDC(dialog_, dc);
      return pixel;
    });
  }
};

TEST_F(ControlSetupTest, ColourRequestsAreAnsweredByTheWrappers) {
  Open();
  EXPECT_TRUE(driver_.Call([] { return SetupDlg<kSetup>::wrapper_seen_by_init; }));
  struct Case {
    int id;
    UINT kind;
    std::optional<COLORREF> brush;
    bool wrapper_answered;
  };
  const Case cases[] = {
      {10, CTLCOLOR_STATIC, kGrey, true},
      {13, CTLCOLOR_EDIT, RGB(255, 255, 255), true},
      {11, CTLCOLOR_STATIC, std::nullopt, false},  // a font only: the default colours
      {12, CTLCOLOR_STATIC, std::nullopt, false},  // no wrapper
      {0, CTLCOLOR_DLG, kGrey, false},             // the dialog's own background
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    const ColorAnswer answer = driver_.Call([this, c] { return AskColors(dialog_, c.id, c.kind); });
    EXPECT_EQ(answer.wrapper_answered, c.wrapper_answered);
    if (c.wrapper_answered) {
      EXPECT_EQ(answer.brush, c.brush);
      EXPECT_EQ(answer.bk_mode, TRANSPARENT);
      EXPECT_EQ(answer.bk_color, *c.brush);
      EXPECT_EQ(answer.text_color, RGB(1, 2, 3));  // grey and white leave the text colour alone
    } else if (c.brush) {
      EXPECT_EQ(answer.brush, c.brush);
    }
  }
  ASSERT_TRUE(driver_.PressKey("Escape"));
}

TEST_F(ControlSetupTest, FontsGoToTheirControls) {
  Open();
  const auto font_of = [this](int id) {
    return driver_.Call([this, id] {
      LOGFONT font;
      HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(SendDlgItemMessage(dialog_, id, WM_GETFONT, 0, 0));
      GetObject(handle, sizeof font, &font);
      return std::pair{static_cast<int>(font.lfHeight), static_cast<int>(font.lfWeight)};
    });
  };
  EXPECT_EQ(font_of(11), (std::pair{-11, FW_NORMAL}));
  EXPECT_EQ(font_of(13), (std::pair{-16, FW_BOLD}));
  ASSERT_TRUE(driver_.PressKey("Escape"));
}

TEST_F(ControlSetupTest, ClosingTheDialogFreesTheWrappersFontsAndBrushes) {
  const std::size_t before = driver_.Call([] { return GdiObjectCount(); });
  Open();
  EXPECT_GT(driver_.Call([] { return GdiObjectCount(); }), before);
  ASSERT_TRUE(driver_.PressKey("Escape"));
  EXPECT_EQ(driver_.Call([] { return GdiObjectCount(); }), before);
}

TEST_F(ControlSetupTest, PicturesAndThreeDimensionalButtonsAreDrawn) {
  Open();
  // The backdrop hides its button and the dialog paints the picture there.
  EXPECT_FALSE(driver_.Visible(driver_.Control(20)));
  EXPECT_EQ(PixelAt(20, 0, 0), kRed);
  EXPECT_EQ(PixelAt(20, 20, 0), kBlue);
  // A 3-D picture button: corner undrawn, black outer frame, white edge, the face inset 3.
  EXPECT_EQ(PixelAt(21, 0, 0), kGrey);
  EXPECT_EQ(PixelAt(21, 1, 0), RGB(0, 0, 0));
  EXPECT_EQ(PixelAt(21, 1, 1), RGB(255, 255, 255));
  EXPECT_EQ(PixelAt(21, 3, 3), kRed);
  // The button without a wrapper is drawn by the dialog as an empty 3-D button.
  EXPECT_EQ(PixelAt(22, 1, 0), RGB(0, 0, 0));
  EXPECT_EQ(PixelAt(22, 1, 1), RGB(255, 255, 255));
  EXPECT_EQ(PixelAt(22, 3, 3), kGrey);
  // A single picture over the whole button.
  EXPECT_EQ(PixelAt(23, 0, 0), kRed);

  // Held down, the 3-D button shows sunken.
  HWND button = driver_.Control(21);
  ASSERT_TRUE(driver_.Do([button] { SendMessage(button, BM_SETSTATE, TRUE, 0); }));
  EXPECT_EQ(PixelAt(21, 1, 1), RGB(0, 0, 0));
  EXPECT_EQ(PixelAt(21, 4, 3), kGrey);  // the light line inside the shadow line
  EXPECT_EQ(PixelAt(21, 4, 4), kRed);   // the face one pixel further in
  ASSERT_TRUE(driver_.Do([button] { SendMessage(button, BM_SETSTATE, FALSE, 0); }));
  EXPECT_EQ(PixelAt(21, 1, 1), RGB(255, 255, 255));
}

TEST_F(ControlSetupTest, AMissingPictureIsReportedOnceAfterThePaint) {
  Open<kMissingPictureSetup>();
  auto boxes = driver_.Call([] { return OpenMessageBoxes(); });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Cannot load bitmap  NO_SUCH_PICTURE");
  EXPECT_EQ(boxes[0].icon, MB_ICONINFORMATION);
  ASSERT_TRUE(driver_.Do([&boxes] { PressMessageBoxButton(boxes[0].window, IDOK); }));
  ASSERT_TRUE(driver_.Do([this] { RedrawWindow(dialog_, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN); }));
  EXPECT_TRUE(driver_.Call([] { return OpenMessageBoxes().empty(); }));
  ASSERT_TRUE(driver_.PressKey("Escape"));
}

}  // namespace
