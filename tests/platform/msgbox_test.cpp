// Message boxes: buttons per type, Enter and Escape, owners, layout fitted to the text, icons.
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/message_box_layout.h"
#include "platform/gdi/gdi.h"
#include "tests/platform/dialog_test_support.h"

namespace {

using Labels = std::vector<std::string>;

class MessageBoxTest : public DialogTest {
 protected:
  // Runs a box, doing `act` once it is up; returns its answer.
  int Run(UINT flags, std::function<void(const MessageBoxInfo&)> act, HWND owner = nullptr, const char* text = "Text") {
    IdleSteps steps({[&] {
      std::vector<MessageBoxInfo> open = OpenMessageBoxes();
      ASSERT_EQ(open.size(), 1u);
      act(open.front());
    }});
    return MessageBox(owner, text, "Caption", flags);
  }
};

TEST_F(MessageBoxTest, ButtonsAndDefaultsPerType) {
  struct Case {
    UINT flags;
    Labels labels;
    int enter;
    int escape;  // 0: Escape does nothing
  };
  const Case cases[] = {
      {MB_OK, {"OK"}, IDOK, IDOK},
      {MB_OKCANCEL, {"OK", "Cancel"}, IDOK, IDCANCEL},
      {MB_OKCANCEL | MB_DEFBUTTON2, {"OK", "Cancel"}, IDCANCEL, IDCANCEL},
      {MB_YESNO, {"Yes", "No"}, IDYES, 0},
      {MB_YESNO | MB_DEFBUTTON2, {"Yes", "No"}, IDNO, 0},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, {"Yes", "No", "Cancel"}, IDCANCEL, IDCANCEL},
      {MB_RETRYCANCEL, {"Retry", "Cancel"}, IDRETRY, IDCANCEL},
      {MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, {"Abort", "Retry", "Ignore"}, IDRETRY, 0},
  };
  for (const Case& c : cases) {
    Labels labels;
    EXPECT_EQ(Run(c.flags, [&](const MessageBoxInfo& box) {
      labels = box.buttons;
      PressKey(VK_RETURN);
    }), c.enter) << c.flags;
    EXPECT_EQ(labels, c.labels) << c.flags;
    int escape = Run(c.flags, [&](const MessageBoxInfo& box) {
      PressKey(VK_ESCAPE);
      if (c.escape == 0) {  // nothing happened: close it by its last button
        PostUiTask([window = box.window, result = box.results.back()] { PressMessageBoxButton(window, result); });
      }
    });
    EXPECT_EQ(escape, c.escape ? c.escape : MessageBoxButtons(c.flags).back().result) << c.flags;
  }
}

TEST_F(MessageBoxTest, WorksWithoutOwnerOrActiveWindow) {
  ASSERT_EQ(GetActiveWindow(), nullptr);
  HWND owner = reinterpret_cast<HWND>(1);
  RECT rect{};
  EXPECT_EQ(Run(MB_OK | MB_ICONINFORMATION, [&](const MessageBoxInfo& box) {
    owner = GetWindow(box.window, GW_OWNER);
    GetWindowRect(box.window, &rect);
    EXPECT_EQ(GetActiveWindow(), box.window);
    EXPECT_EQ(box.icon, MB_ICONINFORMATION);
    PressKey(VK_RETURN);
  }), IDOK);
  EXPECT_EQ(owner, nullptr);
  EXPECT_NEAR((rect.left + rect.right) / 2, 640, 1);
  EXPECT_NEAR((rect.top + rect.bottom) / 2, 512, 1);
}

TEST_F(MessageBoxTest, DisablesTheOwnersTopLevelWindowMeanwhile) {
  AddTemplate("OWNER", "STYLE WS_POPUP WS_VISIBLE\nRECT 40 40 200 100\nCONTROL button 5 \"x\" 0 0 40 14 WS_TABSTOP\n");
  HWND dialog = OpenModeless("OWNER");
  HWND control = GetDlgItem(dialog, 5);
  bool disabled = false;
  LONG ex_style = 0;
  Run(MB_OK | MB_SYSTEMMODAL, [&](const MessageBoxInfo& box) {
    disabled = !IsWindowEnabled(dialog);
    ex_style = GetWindowLong(box.window, GWL_EXSTYLE);
    PressMessageBoxButton(box.window, IDOK);
  }, control);
  EXPECT_TRUE(disabled);
  EXPECT_TRUE(ex_style & WS_EX_TOPMOST);
  EXPECT_TRUE(IsWindowEnabled(dialog));
  EXPECT_EQ(GetActiveWindow(), dialog);
  EXPECT_EQ(GetFocus(), control);
}

TEST_F(MessageBoxTest, TheBoxFitsItsTextLinesKeptAndWrapped) {
  HFONT font = CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, 0, "Helv");
  MessageBoxLayout one = LayOutMessageBox("One line", false, 1, font);
  MessageBoxLayout three = LayOutMessageBox("One line\n\nThird line", false, 1, font);
  std::string long_text(60, 'x');
  for (int i = 0; i < 8; ++i) long_text += " wrapped word";
  MessageBoxLayout wrapped = LayOutMessageBox(long_text, true, 3, font);
  DeleteObject(font);
  int line = one.text.bottom - one.text.top;
  EXPECT_GT(line, 0);
  EXPECT_EQ(three.text.bottom - three.text.top, 3 * line);  // the empty line is kept
  EXPECT_GT(wrapped.text.bottom - wrapped.text.top, line);
  EXPECT_LE(wrapped.text.right, wrapped.client.cx);
  EXPECT_GT(wrapped.text.left, wrapped.icon.right);
  EXPECT_GE(wrapped.buttons.front().top, wrapped.text.bottom);
  EXPECT_GE(wrapped.buttons.front().left, 0);
  EXPECT_LE(wrapped.buttons.back().right, wrapped.client.cx);
  EXPECT_GE(one.client.cx, one.buttons.back().right);
}

TEST_F(MessageBoxTest, DrawsItsIcon) {
  COLORREF stop = 0;
  Run(MB_OK | MB_ICONHAND, [&](const MessageBoxInfo& box) {
    HDC dc = GetDC(box.window);
    stop = GetPixel(dc, 12 + 5, 12 + 16);  // inside the red disc, off the white cross
    ReleaseDC(box.window, dc);
    PressKey(VK_RETURN);
  });
  EXPECT_EQ(stop, RGB(224, 0, 0));
}

}  // namespace
