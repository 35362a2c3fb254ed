// Menus: labels ("&&", mnemonics), loading, and tracking the menu bar with keys and the mouse in its own loop.
#include <gtest/gtest.h>

#include "platform/menus/menu.h"
#include "platform/menus/menu_drawing.h"
#include "platform/menus/menu_label.h"
#include "platform/menus/menu_tracker.h"
#include "platform/resources/resource_store.h"
#include "tests/support/message_log.h"

namespace {

constexpr const char* kMenu = R"(POPUP "&Fil"
  ITEM 100 "&Ny"
  SEPARATOR
  ITEM 101 "&Avslutt"
END
POPUP "&Vis"
  ITEM 200 "Kurve && tabell"
  POPUP "&Mer"
    ITEM 201 "&Ekstra"
  END
END
)";

TEST(MenuLabel, AmpersandsAndMnemonics) {
  struct Case {
    const char* written;
    const char* shown;
    int underline;
    char mnemonic;
  };
  const Case cases[] = {
      {"&Fil", "Fil", 0, 'F'},
      {"Kurvetilpasning && Funk.plott", "Kurvetilpasning & Funk.plott", -1, 0},
      {"A&&B &C", "A&B C", 4, 'C'},
      {"Slutt&", "Slutt", -1, 0},
      {"&\xC5pne", "\xC5pne", 0, '\xC5'},
  };
  for (const Case& c : cases) {
    MenuLabel label = ParseMenuLabel(c.written);
    EXPECT_EQ(label.text, c.shown) << c.written;
    EXPECT_EQ(label.underline, c.underline) << c.written;
    EXPECT_EQ(label.mnemonic, c.mnemonic) << c.written;
  }
  EXPECT_TRUE(MatchesMnemonic(ParseMenuLabel("&\xC5pne"), '\xE5'));  // å picks Å
}

constexpr UINT kAlt = 0x10000;
constexpr UINT Alt(char letter) { return kAlt | static_cast<unsigned char>(letter); }

class MenuTest : public ::testing::Test {
 protected:
  MenuTest() {
    RegisterResource(ResourceType::Menu, "77", kMenu);
    InstallMenuBar();
    frame_ = log_.Create("F", WS_CAPTION | WS_VISIBLE, {0, 0, 400, 300});
    HMENU menu = LoadMenu(nullptr, MAKEINTRESOURCE(77));
    SetMenu(frame_, menu);
    SetWindowPos(frame_, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_FRAMECHANGED);
    log_.On(frame_, WM_COMMAND, [this](HWND, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
      commands_.push_back(static_cast<int>(wParam));
      EXPECT_EQ(lParam, 0);
      EXPECT_EQ(GetActiveWindow(), frame_);
      return 0;
    });
  }
  ~MenuTest() override { UnregisterResource(ResourceType::Menu, "77"); }

  // Virtual keys; Alt(c) types the letter c with Alt held.
  void Keys(std::initializer_list<UINT> keys) {
    for (UINT key : keys) {
      if (key & kAlt) {
        const auto letter = static_cast<unsigned char>(key & 0xFF);
        InjectKey(VK_MENU, true);
        InjectKey(letter - 'a' + 'A', true, letter);
        InjectKey(letter - 'a' + 'A', false);
        InjectKey(VK_MENU, false);
        continue;
      }
      const unsigned char character = key == VK_RETURN ? '\r' : key == VK_ESCAPE ? 0x1B : 0;
      InjectKey(key, true, key >= 'A' && key <= 'Z' ? static_cast<unsigned char>(key + 32) : character);
      InjectKey(key, false);
    }
    PumpPending();
  }
  // Screen point of a title's middle on the bar.
  POINT Title(int index) {
    RECT bar = MenuBarRect(frame_);
    RECT title = LayoutMenuBar(GetMenu(frame_), bar.bottom - bar.top)[static_cast<std::size_t>(index)];
    RECT window;
    GetWindowRect(frame_, &window);
    return {window.left + (title.left + title.right) / 2, window.top + (title.top + title.bottom) / 2};
  }
  static void QueueClick(POINT point) {
    InjectMouseMove(point);
    InjectMouseButton(MouseButton::kLeft, true);
    InjectMouseButton(MouseButton::kLeft, false);
  }

  MessageLog log_;
  HWND frame_ = nullptr;
  std::vector<int> commands_;
};

TEST_F(MenuTest, LoadsTheResource) {
  HMENU menu = GetMenu(frame_);
  ASSERT_EQ(GetMenuItemCount(menu), 2);
  HMENU file = GetSubMenu(menu, 0);
  EXPECT_EQ(GetMenuItemCount(file), 3);
  EXPECT_EQ(GetMenuItemID(file, 2), 101u);
  EXPECT_EQ(GetMenuItemID(file, 1), static_cast<UINT>(-1));
  char text[32];
  EXPECT_EQ(GetMenuString(menu, 200, text, sizeof(text), MF_BYCOMMAND), 15);
  EXPECT_STREQ(text, "Kurve && tabell");
  EXPECT_EQ(LoadMenu(nullptr, "#78"), nullptr);
}

TEST_F(MenuTest, KeyboardTracking) {
  struct Case {
    const char* what;
    std::initializer_list<UINT> keys;
    std::vector<int> commands;
  };
  const Case cases[] = {
      {"Alt, Down opens, Down skips the separator", {VK_MENU, VK_DOWN, VK_DOWN, VK_RETURN}, {101}},
      {"F10, Right, Enter", {VK_F10, VK_RIGHT, VK_RETURN, VK_RETURN}, {200}},
      {"Alt+letter opens, a letter chooses", {Alt('f'), 'A'}, {101}},
      {"Right enters a submenu", {Alt('v'), VK_DOWN, VK_RIGHT, VK_RETURN}, {201}},
      {"Left from a submenu, Up wraps", {Alt('v'), VK_UP, VK_RIGHT, VK_LEFT, VK_UP, VK_RETURN}, {200}},
      {"Escape steps back out", {VK_MENU, VK_DOWN, VK_ESCAPE, VK_ESCAPE}, {}},
      {"Alt again leaves", {VK_MENU, VK_MENU}, {}},
      {"an unknown letter opens nothing", {Alt('q')}, {}},
  };
  for (const Case& c : cases) {
    Keys(c.keys);
    EXPECT_EQ(commands_, c.commands) << c.what;
    EXPECT_EQ(GetCapture(), nullptr) << c.what;
    EXPECT_EQ(HighlightedMenuTitle(frame_), -1);
    commands_.clear();
  }
}

TEST_F(MenuTest, MouseTracking) {
  // The popup opens under its title; both clicks wait in the queue for the menu's loop.
  RECT bar = MenuBarRect(frame_);
  RECT window;
  GetWindowRect(frame_, &window);
  const RECT title = LayoutMenuBar(GetMenu(frame_), bar.bottom - bar.top)[0];
  const MenuMetrics metrics = GetMenuMetrics();
  const POINT third_item{window.left + title.left + 20,
                         window.top + bar.bottom + metrics.frame + metrics.item_height + metrics.separator_height +
                             metrics.item_height / 2};
  QueueClick(Title(0));
  QueueClick(third_item);
  PumpPending();
  EXPECT_EQ(commands_, std::vector<int>{101});
  EXPECT_EQ(TopLevelWindows().size(), 1u);
  EXPECT_EQ(GetActiveWindow(), frame_);

  QueueClick(Title(1));
  QueueClick({window.right + 50, window.bottom + 50});  // outside: closes without a command
  PumpPending();
  EXPECT_EQ(commands_, std::vector<int>{101});
  EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MenuTest, NothingWhileTheFrameIsDisabled) {
  EnableWindow(frame_, FALSE);
  SendMessage(frame_, WM_SYSCOMMAND, SC_KEYMENU, 0);
  QueueClick(Title(0));
  PumpPending();
  EXPECT_EQ(GetCapture(), nullptr);
  EXPECT_EQ(TopLevelWindows().size(), 1u);
  EXPECT_TRUE(commands_.empty());
}

}  // namespace
