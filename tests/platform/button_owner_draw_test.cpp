// Owner-drawn buttons: what WM_DRAWITEM says and when it comes; drawing in CButton::DrawItem.
#include "platform/afx/button_wnd.h"
#include "platform/afx/dialog.h"
#include "platform/dialogs/owner_draw.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/dialog_test_support.h"

namespace {

struct Drawn {
  UINT action;
  UINT state;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};
std::vector<Drawn> g_drawn;
RECT g_last_rect;

LRESULT DrawingProc(HWND, UINT message, WPARAM, LPARAM lParam) {
  if (message == WM_DRAWITEM) {
    auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
    EXPECT_EQ(item->CtlType, ODT_BUTTON);
    EXPECT_EQ(item->CtlID, 30u);
    g_drawn.push_back({item->itemAction, item->itemState});
    g_last_rect = item->rcItem;
    return TRUE;
  }
  return message == WM_INITDIALOG;
}

constexpr const char* kBody =
    "STYLE WS_POPUP WS_VISIBLE\nRECT 0 0 100 60\n"
    "CONTROL button 1 \"Push\" 0 0 40 14 WS_TABSTOP\n"
    "CONTROL button 30 \"WMP3DBUTTON\" 0 20 40 20 BS_OWNERDRAW\n";

class ButtonOwnerDraw : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    AddTemplate("OWNERDRAW", kBody);
    g_drawn.clear();
  }
};

TEST_F(ButtonOwnerDraw, EachChangeAsksForItsDrawingAction) {
  HWND dialog = CreateDialogParam(nullptr, "OWNERDRAW", nullptr, &DrawingProc, 0);
  HWND button = GetDlgItem(dialog, 30);
  UpdateWindow(dialog);
  ASSERT_EQ(g_drawn, (std::vector<Drawn>{{ODA_DRAWENTIRE, 0}}));
  EXPECT_EQ(g_last_rect, (RECT{0, 0, 70, 33}));
  g_drawn.clear();
  struct Step {
    const char* what;
    std::function<void()> act;
    std::vector<Drawn> drawn;
  };
  const Step steps[] = {
      {"focus", [&] { SetFocus(button); }, {{ODA_FOCUS, ODS_FOCUS}}},
      {"push", [&] { SendMessage(button, BM_SETSTATE, TRUE, 0); }, {{ODA_SELECT, ODS_SELECTED | ODS_FOCUS}}},
      {"same state", [&] { SendMessage(button, BM_SETSTATE, TRUE, 0); }, {}},
      {"release and leave", [&] {
         SendMessage(button, BM_SETSTATE, FALSE, 0);
         SetFocus(GetDlgItem(dialog, 1));
       }, {{ODA_SELECT, ODS_FOCUS}, {ODA_FOCUS, 0}}},
      {"disabled repaint", [&] {
         EnableWindow(button, FALSE);
         UpdateWindow(dialog);
       }, {{ODA_DRAWENTIRE, ODS_DISABLED}}},
      {"hidden changes draw nothing", [&] {
         ShowWindow(button, SW_HIDE);
         SendMessage(button, BM_SETSTATE, TRUE, 0);
       }, {}},
  };
  for (const Step& step : steps) {
    step.act();
    EXPECT_EQ(g_drawn, step.drawn) << step.what;
    g_drawn.clear();
  }
}

TEST_F(ButtonOwnerDraw, NothingIsErasedUnderAnOwnerDrawnButton) {
  HWND dialog = CreateDialogParam(nullptr, "OWNERDRAW", nullptr, &DrawingProc, 0);
  UpdateWindow(dialog);
  RECT rect;
  GetWindowRect(GetDlgItem(dialog, 30), &rect);
  MapWindowPoints(nullptr, dialog, &rect);
  HDC dc = GetDC(dialog);
  EXPECT_EQ(GetPixel(dc, rect.left + 5, rect.top + 5), GetSysColor(COLOR_BTNFACE));  // the dialog's ground shows
  ReleaseDC(dialog, dc);
}

// A wrapper that draws its own button, as picture buttons do.
class SelfDrawn : public CButton {
 public:
  std::vector<Drawn> drawn;
  void DrawItem(LPDRAWITEMSTRUCT item) override { drawn.push_back({item->itemAction, item->itemState}); }
};

class WrappingDialog : public CDialog {
 public:
  WrappingDialog() : CDialog("OWNERDRAW") {}
  SelfDrawn picture;
  BOOL OnInitDialog() override {
    picture.SubclassDlgItem(30, this);
    return CDialog::OnInitDialog();
  }
};

TEST_F(ButtonOwnerDraw, AnAttachedButtonDrawsItselfInDrawItem) {
  WrappingDialog dialog;
  IdleSteps steps({[&] { PressKey(VK_ESCAPE); }});
  dialog.DoModal();
  EXPECT_FALSE(dialog.picture.drawn.empty());
  EXPECT_EQ(dialog.picture.drawn.front(), (Drawn{ODA_DRAWENTIRE, 0}));
}

}  // namespace
