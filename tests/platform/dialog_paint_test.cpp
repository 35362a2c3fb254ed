// Painting of dialogs and their statics and buttons through the colour requests.
#include <algorithm>

#include "platform/controls/static.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/dialog_test_support.h"

namespace {

struct ColorRequest {
  UINT message;
  int id;  // of the control asking, 0 for the dialog
  friend bool operator==(const ColorRequest&, const ColorRequest&) = default;
};
std::vector<ColorRequest> g_requests;
HBRUSH g_answer = nullptr;

LRESULT ColoringProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
    auto from = reinterpret_cast<HWND>(lParam);
    g_requests.push_back({message, from == dialog ? 0 : GetDlgCtrlID(from)});
    if (!g_answer) return FALSE;
    SetBkMode(reinterpret_cast<HDC>(wParam), TRANSPARENT);
    return reinterpret_cast<LRESULT>(g_answer);
  }
  return message == WM_INITDIALOG;
}

class DialogPaint : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    g_requests.clear();
    g_answer = nullptr;
  }
  void TearDown() override {
    if (g_answer) DeleteObject(g_answer);
    DialogTest::TearDown();
  }
  COLORREF PixelAt(HWND dialog, int x, int y) {
    HDC dc = GetDC(dialog);
    COLORREF color = GetPixel(dc, x, y);
    ReleaseDC(dialog, dc);
    return color;
  }
  HWND Open(const std::string& extra) {
    AddTemplate("PAINT", "STYLE WS_POPUP WS_VISIBLE\nRECT 0 0 120 130\n" + extra);
    HWND dialog = CreateDialogParam(nullptr, "PAINT", nullptr, &ColoringProc, 0);
    UpdateWindow(dialog);
    return dialog;
  }
};

TEST_F(DialogPaint, TheBackgroundComesFromTheColourRequestOrTheTemplate) {
  EXPECT_EQ(PixelAt(Open(""), 50, 50), RGB(192, 192, 192));
  EXPECT_EQ(PixelAt(Open("BACKGROUND 255 255 255\n"), 50, 50), RGB(255, 255, 255));
  g_answer = CreateSolidBrush(RGB(255, 0, 0));
  EXPECT_EQ(PixelAt(Open("BACKGROUND 255 255 255\n"), 50, 50), RGB(255, 0, 0));
}

TEST_F(DialogPaint, EachControlAsksWithItsKindAndHandle) {
  Open("CONTROL static 1 \"label\" 0 0 40 10\n"
       "CONTROL button 2 \"push\" 0 10 40 10\n"
       "CONTROL button 3 \"check\" 0 20 40 10 BS_AUTOCHECKBOX\n"
       "CONTROL button 4 \"radio\" 0 30 40 10 BS_AUTORADIOBUTTON\n"
       "CONTROL button 5 \"group\" 50 0 40 40 BS_GROUPBOX\n"
       "CONTROL button 6 \"\" 50 40 40 10 BS_OWNERDRAW\n");
  EXPECT_EQ(g_requests, (std::vector<ColorRequest>{{WM_CTLCOLORDLG, 0},
                                                   {WM_CTLCOLORSTATIC, 1},
                                                   {WM_CTLCOLORBTN, 2},
                                                   {WM_CTLCOLORSTATIC, 3},
                                                   {WM_CTLCOLORSTATIC, 4},
                                                   {WM_CTLCOLORSTATIC, 5},
                                                   {WM_CTLCOLORBTN, 6}}));
}

TEST_F(DialogPaint, StaticsAndCheckBoxesFillWithTheBrushAnswered) {
  g_answer = CreateSolidBrush(RGB(0, 0, 255));
  HWND dialog = Open("CONTROL static 1 \"label\" 0 0 40 10\nCONTROL button 2 \"check\" 0 20 40 10 BS_AUTOCHECKBOX\n");
  for (int id : {1, 2}) {
    RECT rect;
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    MapWindowPoints(nullptr, dialog, &rect);
    EXPECT_EQ(PixelAt(dialog, rect.right - 2, rect.bottom - 2), RGB(0, 0, 255)) << id;
  }
}

TEST_F(DialogPaint, SettingAStaticsTextRepaintsItEvenWhenUnchanged) {
  HWND dialog = Open("CONTROL static 1 \"label\" 0 0 40 10\n");
  HWND label = GetDlgItem(dialog, 1);
  EXPECT_FALSE(GetUpdateRect(label, nullptr, FALSE));
  SetWindowText(label, "label");
  EXPECT_TRUE(GetUpdateRect(label, nullptr, FALSE));
}

TEST_F(DialogPaint, StaticsLetClicksThroughUnlessTheyNotify) {
  HWND dialog = Open("CONTROL static 1 \"label\" 0 0 40 10\nCONTROL static 2 \"notify\" 0 20 40 10 SS_NOTIFY\n");
  for (int id : {1, 2}) {
    RECT rect;
    GetWindowRect(GetDlgItem(dialog, id), &rect);
    EXPECT_EQ(WindowFromPoint({rect.left + 1, rect.top + 1}), id == 1 ? dialog : GetDlgItem(dialog, 2)) << id;
  }
}

// The bounds of the pixels of a control that are not white (its text, on a white brush).
RECT InkBounds(HWND dialog, HWND control) {
  RECT rect;
  GetWindowRect(control, &rect);
  MapWindowPoints(nullptr, dialog, &rect);
  HDC dc = GetDC(dialog);
  RECT ink{rect.right, rect.bottom, rect.left, rect.top};
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (GetPixel(dc, x, y) == RGB(255, 255, 255)) continue;
      ink = {std::min<LONG>(ink.left, x), std::min<LONG>(ink.top, y), std::max<LONG>(ink.right, x + 1),
             std::max<LONG>(ink.bottom, y + 1)};
    }
  }
  ReleaseDC(dialog, dc);
  OffsetRect(&ink, -rect.left, -rect.top);
  return ink;
}

TEST_F(DialogPaint, StaticTextKeepsLeadingBlanksAlignsWrapsAndShowsDoubledAmpersands) {
  g_answer = CreateSolidBrush(RGB(255, 255, 255));
  HWND dialog = Open("CONTROL static 1 \"A\" 0 0 60 30\n"
                     "CONTROL static 2 \"    A\" 0 30 60 30\n"
                     "CONTROL static 3 \"A\" 0 60 60 30 SS_RIGHT\n"
                     "CONTROL static 4 \"A\" 0 90 60 30 SS_CENTER\n"
                     "CONTROL static 5 \"WW WW WW WW WW WW WW\" 70 0 30 30\n"
                     "CONTROL static 6 \"WW WW WW WW WW WW WW\" 70 30 30 30 SS_LEFTNOWORDWRAP\n"
                     "CONTROL static 7 \"A&&B\" 70 60 30 30\n"
                     "CONTROL static 8 \"A&B\" 70 90 30 30 SS_NOPREFIX\n");
  RECT plain = InkBounds(dialog, GetDlgItem(dialog, 1));
  RECT blanks = InkBounds(dialog, GetDlgItem(dialog, 2));
  RECT right = InkBounds(dialog, GetDlgItem(dialog, 3));
  RECT centre = InkBounds(dialog, GetDlgItem(dialog, 4));
  RECT wrapped = InkBounds(dialog, GetDlgItem(dialog, 5));
  RECT unwrapped = InkBounds(dialog, GetDlgItem(dialog, 6));
  EXPECT_LE(plain.left, 2);
  EXPECT_GE(blanks.left, plain.left + 8);
  EXPECT_GE(right.right, 105 - 2);  // 60 units = 105 pixels
  EXPECT_NEAR((centre.left + centre.right) / 2, 105 / 2, 2);
  int line = unwrapped.bottom - unwrapped.top;
  EXPECT_GT(line, 5);
  EXPECT_LT(line, 20);
  EXPECT_GT(wrapped.bottom - wrapped.top, 2 * line);
  EXPECT_GT(InkBounds(dialog, GetDlgItem(dialog, 7)).right, 0);
  EXPECT_EQ(InkBounds(dialog, GetDlgItem(dialog, 7)), InkBounds(dialog, GetDlgItem(dialog, 8)));
}

// A radio whose rectangle reaches over a label beside it repaints without wiping the label's text.
TEST_F(DialogPaint, AControlRepaintsAroundTheLabelsItOverlaps) {
  HWND dialog = Open(
      "CONTROL button 1 \"Struktur\" 10 20 64 10 BS_AUTORADIOBUTTON WS_CLIPSIBLINGS\n"
      "CONTROL static 2 \"18/VIIIA\" 72 18 23 8 SS_LEFT\n");
  RECT label;
  GetWindowRect(GetDlgItem(dialog, 2), &label);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&label), 2);
  auto labelPixels = [&] {
    std::vector<COLORREF> pixels;
    for (int y = label.top; y < label.bottom; ++y)
      for (int x = label.left; x < label.right; ++x) pixels.push_back(PixelAt(dialog, x, y));
    return pixels;
  };
  const std::vector<COLORREF> before = labelPixels();
  ASSERT_TRUE(std::ranges::any_of(before, [](COLORREF c) { return GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 96; }));
  SendMessage(GetDlgItem(dialog, 1), BM_SETCHECK, BST_CHECKED, 0);
  UpdateWindow(GetDlgItem(dialog, 1));
  EXPECT_EQ(labelPixels(), before);
}

}  // namespace
