// Edit control: caret, selection and replacement, the text limit, EN_ notifications, lines of a multi-line
// edit, the clipboard and the dialog codes.
#include <cstring>

#include "platform/controls/edit_layout.h"
#include "platform/dialogs/dialog.h"
#include "platform/resources/resource_store.h"
#include "tests/platform/controls_fixture.h"

namespace {

using Lines = std::vector<std::string>;

class EditTest : public ControlsTest {
 protected:
  HWND Edit(DWORD style = ES_AUTOHSCROLL, const char* text = "", RECT rect = {10, 10, 210, 30}) {
    HWND edit = Create("Edit", WS_BORDER | style, rect, 7, text);
    SetFocus(edit);
    Notes();
    return edit;
  }
  static std::pair<DWORD, DWORD> Selection(HWND edit) {
    DWORD start = 0, end = 0;
    SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {start, end};
  }
};

TEST_F(EditTest, TypingAndKeysEditAtTheCaretAndReplaceTheSelection) {
  struct Case {
    const char* text;
    int sel_start, sel_end;  // EM_SETSEL before the input
    std::vector<UINT> keys;  // pressed first; Shift is held for the keys after kShift
    const char* typed;
    const char* expected;
    DWORD caret;
  };
  constexpr UINT kShift = 0xFFFF;
  const Case cases[] = {
      {"abc", 1, 1, {}, "X", "aXbc", 2},
      {"abcdef", 1, 4, {}, "Z", "aZef", 2},
      {"abcdef", 0, -1, {}, "q", "q", 1},
      {"abc", 3, 3, {VK_HOME}, "<", "<abc", 1},
      {"abc", 0, 0, {VK_END, VK_LEFT}, "!", "ab!c", 3},
      {"abc", 3, 3, {kShift, VK_LEFT, VK_LEFT}, "Y", "aY", 2},
      {"abc", 2, 2, {VK_BACK}, "", "ac", 1},
      {"abc", 0, 0, {VK_DELETE}, "", "bc", 0},
  };
  for (const Case& c : cases) {
    HWND edit = Edit(ES_AUTOHSCROLL, c.text);
    SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(c.sel_start), c.sel_end);
    bool shift = false;
    for (UINT key : c.keys) {
      if (key == kShift) {
        shift = true;
        continue;
      }
      const unsigned char character = key == VK_BACK ? '\b' : 0;
      Key(key, character, shift ? VK_SHIFT : 0);
    }
    Type(c.typed);
    EXPECT_EQ(Text(edit), c.expected) << c.text;
    EXPECT_EQ(Selection(edit), std::make_pair(c.caret, c.caret)) << c.text;
    DestroyWindow(edit);
  }
}

TEST_F(EditTest, ReplaceSelectionAndSelectionMessages) {
  HWND edit = Edit(ES_AUTOHSCROLL, "Hello world");
  SendMessage(edit, EM_SETSEL, 6, 11);
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{6}, DWORD{11}));
  SendMessage(edit, EM_REPLACESEL, 0, reinterpret_cast<LPARAM>("there"));
  EXPECT_EQ(Text(edit), "Hello there");
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{11}, DWORD{11}));
  SendMessage(edit, EM_SETSEL, 0, -1);
  EXPECT_EQ(Selection(edit), std::make_pair(DWORD{0}, DWORD{11}));
  SendMessage(edit, EM_SETSEL, static_cast<WPARAM>(-1), 0);  // removes the selection
  EXPECT_EQ(Selection(edit).first, Selection(edit).second);
}

TEST_F(EditTest, TextLimitCutsTypingAndPastingButNotSetText) {
  HWND edit = Edit();
  SendMessage(edit, EM_LIMITTEXT, 5, 0);
  Type("abcdefg");
  EXPECT_EQ(Text(edit), "abcde");
  SendMessage(edit, EM_SETSEL, 1, 3);
  CurrentBackend().SetClipboardText("XYZW");
  Key('V', 0x16, VK_CONTROL);
  EXPECT_EQ(Text(edit), "aXYde");  // the two selected bytes make room for two
  SetWindowText(edit, "much longer than five");
  EXPECT_EQ(Text(edit), "much longer than five");
  EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 5);
}

TEST_F(EditTest, ChangeNotifications) {
  HWND single = Edit();
  Type("ab");
  EXPECT_EQ(Notes(), (Lines{"7:EN_CHANGE", "7:EN_CHANGE"}));
  SetWindowText(single, "x");
  EXPECT_EQ(Notes(), (Lines{"7:EN_CHANGE"}));
  SendMessage(single, EM_SETSEL, 0, -1);
  Key(VK_LEFT);
  EXPECT_EQ(Notes(), Lines{});
  SendMessage(single, EM_SETREADONLY, TRUE, 0);
  Type("z");
  EXPECT_EQ(Text(single), "x");
  EXPECT_EQ(Notes(), Lines{});

  HWND multi = Create("Edit", ES_MULTILINE, {10, 40, 210, 100}, 8);
  SetWindowText(multi, "no notice");
  EXPECT_EQ(Notes(), Lines{});
  SetFocus(multi);
  SetFocus(single);
  EXPECT_EQ(Notes(), (Lines{"7:EN_KILLFOCUS", "8:EN_SETFOCUS", "8:EN_KILLFOCUS", "7:EN_SETFOCUS"}));
}

TEST_F(EditTest, MultiLineBreaksWrapsAndReadsLines) {
  HWND edit = Edit(ES_MULTILINE | ES_AUTOHSCROLL | ES_WANTRETURN, "one\r\ntwo\nthree", {10, 10, 210, 110});
  EXPECT_EQ(SendMessage(edit, EM_GETLINECOUNT, 0, 0), 3);
  EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 1, 0), 5);
  EXPECT_EQ(SendMessage(edit, EM_LINEINDEX, 2, 0), 9);
  EXPECT_EQ(SendMessage(edit, EM_LINEFROMCHAR, 10, 0), 2);
  EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 6, 0), 3);
  char buffer[16] = {};
  const WORD size = sizeof(buffer);
  std::memcpy(buffer, &size, sizeof(size));
  ASSERT_EQ(SendMessage(edit, EM_GETLINE, 2, reinterpret_cast<LPARAM>(buffer)), 5);
  EXPECT_EQ(std::string(buffer, 5), "three");

  // Enter inserts CR LF; the caret never stops inside the pair.
  SendMessage(edit, EM_SETSEL, 3, 3);
  Type("\r");
  EXPECT_EQ(Text(edit), "one\r\n\r\ntwo\nthree");
  Key(VK_LEFT);
  EXPECT_EQ(Selection(edit).first, 3u);

  // Without ES_AUTOHSCROLL long lines wrap at blanks; the text stays as it was set.
  const std::string words = "alpha beta gamma delta epsilon";
  HWND narrow = Edit(ES_MULTILINE, words.c_str(), {10, 120, 70, 200});
  const auto lines = SendMessage(narrow, EM_GETLINECOUNT, 0, 0);
  EXPECT_GE(lines, 3);
  for (int line = 1; line < lines; ++line) {
    const auto start = static_cast<std::size_t>(SendMessage(narrow, EM_LINEINDEX, line, 0));
    EXPECT_EQ(words[start - 1], ' ') << "line " << line << " starts inside a word";
  }
  EXPECT_EQ(Text(narrow), words);
}

TEST_F(EditTest, SingleLineWithoutAutoScrollStopsAtTheVisibleWidth) {
  HWND edit = Edit(0, "", {10, 10, 40, 30});
  Type(std::string(40, 'W'));
  const std::string text = Text(edit);
  EXPECT_FALSE(text.empty());
  EXPECT_LT(text.size(), 40u);
  HWND scrolling = Edit(ES_AUTOHSCROLL, "", {10, 40, 40, 60});
  Type(std::string(40, 'W'));
  EXPECT_EQ(Text(scrolling).size(), 40u);
}

TEST_F(EditTest, ClipboardCutCopyPaste) {
  HWND edit = Edit(ES_AUTOHSCROLL, "copy me");
  SendMessage(edit, EM_SETSEL, 0, 4);
  Key('C', 0x03, VK_CONTROL);
  EXPECT_EQ(CurrentBackend().ClipboardText(), "copy");
  Key('X', 0x18, VK_CONTROL);
  EXPECT_EQ(Text(edit), " me");
  SendMessage(edit, EM_SETSEL, 3, 3);
  Key('V', 0x16, VK_CONTROL);
  EXPECT_EQ(Text(edit), " mecopy");
  CurrentBackend().SetClipboardText("line1\r\nline2");
  SendMessage(edit, EM_SETSEL, 0, -1);
  SendMessage(edit, WM_PASTE, 0, 0);
  EXPECT_EQ(Text(edit), "line1");  // a single-line edit keeps the first line
}

TEST_F(EditTest, DialogCodes) {
  HWND single = Edit();
  HWND multi = Edit(ES_MULTILINE);
  HWND wants_return = Edit(ES_MULTILINE | ES_WANTRETURN);
  auto code = [](HWND edit, UINT key) {
    MSG msg{edit, WM_KEYDOWN, key, 0, 0, {}};
    return SendMessage(edit, WM_GETDLGCODE, key, reinterpret_cast<LPARAM>(&msg));
  };
  const LRESULT base = DLGC_WANTCHARS | DLGC_WANTARROWS | DLGC_HASSETSEL;
  EXPECT_EQ(SendMessage(single, WM_GETDLGCODE, 0, 0), base);
  EXPECT_EQ(code(multi, 'A'), base | DLGC_WANTALLKEYS);
  EXPECT_EQ(code(multi, VK_RETURN), base);
  EXPECT_EQ(code(wants_return, VK_RETURN), base | DLGC_WANTALLKEYS);
  EXPECT_EQ(code(wants_return, VK_TAB), base);
  EXPECT_EQ(code(wants_return, VK_ESCAPE), base);
}

TEST(EditLayout, TabsStopEveryEightCellsOfTheMonospaceFace) {
  HFONT font = CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, 0, FIXED_PITCH, "Fixedsys");
  HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, font);
  TextMetrics metrics;
  metrics.Measure(dc);
  DeleteDC(dc);
  DeleteObject(font);
  const int cell = metrics.Width('x');
  ASSERT_GT(cell, 0);
  struct Case {
    const char* text;
    std::size_t position;  // of the character after the tab
    int cells;
  };
  const Case cases[] = {{"ab\tc", 3, 8}, {"1234567\tx", 8, 8}, {"12345678\tx", 9, 16}, {"\t\tx", 2, 16}};
  for (const Case& c : cases) {
    EditLayout layout;
    layout.Build(c.text, metrics, true, 0);
    EXPECT_EQ(layout.XOf(0, c.position), c.cells * cell) << c.text;
  }
}

// In a dialog, Enter makes a line only in an edit with ES_WANTRETURN; elsewhere it presses the default button.
TEST(EditInDialog, EnterAndTabInMultiLineEdits) {
  RegisterResource(ResourceType::Dialog, "EDITS", R"(DIALOG EDITS
STYLE WS_POPUP WS_CAPTION
FONT 8 "Helv"
RECT 10 10 200 100
CONTROL edit 101 "" 4 4 90 40 ES_MULTILINE ES_WANTRETURN WS_BORDER WS_TABSTOP
CONTROL edit 102 "" 100 4 90 40 ES_MULTILINE WS_BORDER WS_TABSTOP
CONTROL button 1 "OK" 4 60 40 14 BS_DEFPUSHBUTTON WS_TABSTOP
)");
  MessageLog log;
  HWND owner = log.Create("owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0, 500, 400});
  static std::string first, second;
  SetIdleHook([] {
    const std::pair<UINT, unsigned char> keys[] = {{VK_OEM, 'a'}, {VK_RETURN, '\r'}, {VK_OEM, 'b'},
                                                   {VK_TAB, '\t'}, {VK_OEM, 'c'}, {VK_RETURN, '\r'}};
    for (const auto& [key, typed] : keys) {
      InjectKey(key, true, typed);
      InjectKey(key, false);
    }
    SetIdleHook(nullptr);
  });
  auto proc = [](HWND dialog, UINT message, WPARAM wParam, LPARAM) -> LRESULT {
    if (message == WM_INITDIALOG) return TRUE;
    if (message == WM_COMMAND && LOWORD(wParam) == IDOK) {
      first = GetWindowTextString(GetDlgItem(dialog, 101));
      second = GetWindowTextString(GetDlgItem(dialog, 102));
      EndDialog(dialog, IDOK);
      return TRUE;
    }
    return FALSE;
  };
  EXPECT_EQ(DialogBoxParam(nullptr, "EDITS", owner, proc, 0), IDOK);
  EXPECT_EQ(first, "a\r\nb");
  EXPECT_EQ(second, "c");
  UnregisterResource(ResourceType::Dialog, "EDITS");
}

}  // namespace
