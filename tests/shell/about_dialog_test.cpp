// About: the links hand their targets to the desktop and leave the dialog open; the logo's double click
// shows the credits; texts in both languages.
#include "shell/about_links.h"
#include "shell/link_opener.h"
#include "tests/shell/shell_program_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<std::string> g_opened;

class AboutDialogTest : public ShellProgramTest {
 protected:
  void SetUp() override {
    ShellProgramTest::SetUp();
    g_opened.clear();
    SetLinkOpener([](const std::string& target) {
      g_opened.push_back(target);
      return true;
    });
  }
  void TearDown() override {
    ShellProgramTest::TearDown();
    SetLinkOpener(nullptr);
  }

  HWND OpenAbout(const std::optional<std::string>& settings = std::nullopt) {
    Start(settings);
    EXPECT_TRUE(Driver().MenuCommand(4019));
    EXPECT_EQ(OpenedTool(), "OMTREBIN");
    return Driver().ActiveWindow();
  }
  std::vector<std::string> Opened() {
    return Driver().Call([] { return g_opened; });
  }
  POINT CentreOf(int id) {
    const RECT rect = Driver().ScreenRect(Driver().Control(id));
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
  }
};

TEST_F(AboutDialogTest, EachLinkOpensItsTargetAndTheDialogStaysOpen) {
  HWND about = OpenAbout();
  const struct {
    int text;
    const char* target;
  } links[] = {{130, HomePageTarget}, {131, MailTarget}, {132, MirrorPageTarget}};
  std::vector<std::string> expected;
  for (const auto& link : links) {
    STEP(Click(CentreOf(link.text)));
    expected.push_back(link.target);
    EXPECT_EQ(Opened(), expected);
    EXPECT_EQ(Driver().ActiveWindow(), about);
  }
  EXPECT_EQ(Driver().Text(Driver().Control(131)), "trebin@trebin.invalid");
  EXPECT_EQ(Driver().Text(Driver().Control(132)), MirrorPageTarget);
}

TEST_F(AboutDialogTest, WithoutXdgOpenEachLinkSaysThatNoBrowserWasFound) {
  const TempDir empty;
  const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  setenv("PATH", empty.path().c_str(), 1);
  SetLinkOpener(nullptr);
  const struct {
    const char* language;
    int link;
    std::string text;
  } cases[] = {
      {"47", 130,
       std::string("INGEN NETTLESER\n\nFant ingen nettleser som kan \xE5pne\n") + HomePageTarget +
           "\n\nInstaller xdg-utils (xdg-open) for \xE5 \xE5pne lenker."},
      {"44", 131,
       std::string("NO BROWSER\n\nNo browser was found to open\n") + MailTarget +
           "\n\nInstall xdg-utils (xdg-open) to open links."},
      {"44", 132,
       std::string("NO BROWSER\n\nNo browser was found to open\n") + MirrorPageTarget +
           "\n\nInstall xdg-utils (xdg-open) to open links."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    HWND about = OpenAbout(SettingsWith({{3, c.language}}));
    STEP(Click(CentreOf(c.link)));
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, "TREBIN");
    CloseOpenedTool();
    EXPECT_EQ(Driver().ActiveWindow(), about);
    EndProgram();
  }
  setenv("PATH", path.c_str(), 1);
}

TEST_F(AboutDialogTest, TheLabelsBesideTheLinksOpenNothing) {
  OpenAbout();
  for (int label : {113, 124}) {
    STEP(Click(CentreOf(label)));
  }
  EXPECT_TRUE(Opened().empty());
}

TEST_F(AboutDialogTest, TheLinkTextsFitTheirFields) {
  OpenAbout();
  for (int id : {130, 131, 132}) {
    HWND link = Driver().Control(id);
    const auto [width, needed] = Driver().Call([link] {
      RECT rect;
      GetClientRect(link, &rect);
      HDC dc = GetDC(link);
      HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessage(link, WM_GETFONT, 0, 0)));
      const std::string text = GetWindowTextString(link);
      SIZE size{};
      GetTextExtentPoint32(dc, text.c_str(), static_cast<int>(text.size()), &size);
      SelectObject(dc, old);
      ReleaseDC(link, dc);
      return std::pair{rect.right, size.cx};
    });
    EXPECT_LE(needed, width) << id;
  }
}

TEST_F(AboutDialogTest, TextsAndCreditsFollowTheLanguage) {
  const struct {
    const char* language;
    const char* caption;
    const char* close;
    const char* credits;
  } cases[] = {
      {"47", "OM TREBIN", "Lukk", "PROGRAMUTVIKLING\n\nIde og programmering : the TREBIN developers"},
      {"44", "ABOUT TREBIN", "Close", "PROGRAM DEV.\n\nIdea and programming : the TREBIN developers"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    HWND about = OpenAbout(SettingsWith({{3, c.language}}));
    EXPECT_EQ(Driver().Text(about), c.caption);
    EXPECT_EQ(Driver().Text(Driver().Control(IDCANCEL)), c.close);
    STEP(DoubleClickControl(118));
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.credits);
    EXPECT_EQ(boxes[0].caption, "TREBIN");
    CloseOpenedTool();
    EXPECT_EQ(Driver().ActiveWindow(), about);
    STEP(ClickControl(IDCANCEL));
    EXPECT_EQ(Driver().ActiveWindow(), Frame());
    EndProgram();
  }
}

}  // namespace
