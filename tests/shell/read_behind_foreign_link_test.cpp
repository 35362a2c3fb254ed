// In a shared sticky data folder whose "dats" another user made, that user swaps "dats", or a folder in it, for
// a link to a private folder of the user's between the start and a read, and puts it back before the save:
// nothing of the private files shows on screen or reaches the data folder, and a box names the file and why.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "tests/shell/shell_program_fixture.h"
#include "tests/support/planted_link.h"
#include "tests/support/text_lines.h"
#include "tests/support/window_reads.h"

namespace {

namespace fs = std::filesystem;

constexpr char kSecret[] = "HEMMELIG";
constexpr char kForeignLink[] = "En symbolsk lenke i stien tilh\xF8rer en annen bruker.";

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ReadBehindForeignLink : public ShellProgramTest {
 protected:
  // Starts the program in the shared folder; `swapped` (a folder under it), when given, is swapped before the
  // start. The private folder holds a copy of the data with the secret in the first database record, the
  // equation list and the settings (English).
  void StartShared(const std::string& swapped = {}) {
    StartProgram(&RunTrebin, [&] {
      const fs::path home = Home().path();
      ASSERT_EQ(::chmod(home.c_str(), 01777), 0);
      ASSERT_EQ(::chown((home / "dats").c_str(), kOtherUser, static_cast<gid_t>(-1)), 0);
      fs::remove_all(private_);
      fs::create_directories(private_);
      fs::copy(home / "dats", private_ / "dats", fs::copy_options::recursive);
      ASSERT_EQ(::chmod(private_.c_str(), 0700), 0);
      std::string records = Read(private_ / "dats/kjemdb/uorganisk.dat");
      records.replace(records.find("VANN"), 4, kSecret);
      std::ofstream(private_ / "dats/kjemdb/uorganisk.dat", std::ios::binary) << records;
      std::ofstream(private_ / "dats/datfiles/atomdata/balequ.dat", std::ios::binary) << kSecret << "\n";
      std::ofstream(private_ / "dats/trebpar.dat", std::ios::binary) << SettingsWith({{3, "44"}});
      if (!swapped.empty()) Swap(swapped);
    });
  }
  // The other user renames the folder away and puts their link to the private copy in its place.
  void Swap(const std::string& folder) {
    swapped_ = folder;
    fs::rename(Home().path() / folder, Home().path() / "held");
    ASSERT_TRUE(PlantLink(private_ / folder, Home().path() / folder));
  }
  void PutBack() {
    fs::remove(Home().path() / swapped_);
    fs::rename(Home().path() / "held", Home().path() / swapped_);
  }
  // The texts of the open boxes, each closed with OK.
  std::vector<std::string> TakeBoxes() {
    std::vector<std::string> texts;
    for (auto boxes = Boxes(); !boxes.empty(); boxes = Boxes()) {
      texts.push_back(boxes.front().text);
      HWND box = boxes.front().window;
      EXPECT_TRUE(Driver().Do([box] { PressMessageBoxButton(box, IDOK); }));
    }
    return texts;
  }
  // Every file of the data folder that holds the secret.
  std::vector<std::string> FilesHoldingTheSecret() {
    std::vector<std::string> found;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(Home().path()))
      if (entry.is_regular_file() && Read(entry.path()).find(kSecret) != std::string::npos)
        found.push_back(entry.path().lexically_relative(Home().path()).generic_string());
    return found;
  }
  std::string Field(int id) { return Driver().Text(Driver().Control(id, Driver().ActiveWindow())); }

  TempDir outside_;
  const fs::path private_ = outside_.path() / "private";
  std::string swapped_;
};

// The box that tells a refused read names the file and why.
std::string OneFileRefused(const std::string& file) {
  return "LESEFEIL\n\nFilen kunne ikke leses:\n" + file + "\n\n" + kForeignLink;
}

void ExpectReadRefused(const std::vector<std::string>& boxes, const std::string& box) {
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.front(), box);
  for (const std::string& text : boxes) EXPECT_EQ(text.find(kSecret), std::string::npos) << text;
}

TEST_F(ReadBehindForeignLink, TheDatabaseShowsAndSavesNothingOfThePrivateCopy) {
  const struct {
    const char* swapped;
    std::string box;
  } cases[] = {{"dats", OneFileRefused("dats/opendats.dat")},
               {"dats/kjemdb", std::string("LESEFEIL\n\nDisse filene kunne ikke leses:\ndats/kjemdb/uorganisk.dat: ") +
                                   kForeignLink + "\ndats/kjemdb/organisk.dat: " + kForeignLink}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.swapped);
    StartShared();
    while (!OpenedTool().empty()) CloseOpenedTool();
    Swap(c.swapped);
    STEP(MenuCommand(4013));
    ExpectReadRefused(TakeBoxes(), c.box);
    EXPECT_NE(Field(10017), kSecret);
    PutBack();
    STEP(ClickControl(10046));  // "Lagre"
    TakeBoxes();
    EXPECT_NE(Field(10017), kSecret);
    EXPECT_EQ(FilesHoldingTheSecret(), std::vector<std::string>{});
    EndProgram();
  }
}

TEST_F(ReadBehindForeignLink, AListEditorShowsAndSavesNothingOfThePrivateList) {
  const struct {
    const char* swapped;
  } cases[] = {{"dats"}, {"dats/datfiles"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.swapped);
    StartShared();
    while (!OpenedTool().empty()) CloseOpenedTool();
    Swap(c.swapped);
    STEP(MenuCommand(4004));
    ExpectReadRefused(TakeBoxes(), OneFileRefused("dats/datfiles/atomdata/balequ.dat"));
    const std::vector<std::string> shown = ListBoxItems(Driver(), Driver().Control(10120, Driver().ActiveWindow()));
    EXPECT_EQ(std::find(shown.begin(), shown.end(), kSecret), shown.end());
    PutBack();
    STEP(ClickControl(10006));
    STEP(TypeText("H2+O2>H2O"));
    STEP(ClickControl(10146));
    TakeBoxes();
    EXPECT_EQ(FilesHoldingTheSecret(), std::vector<std::string>{});
    EndProgram();
  }
}

// The element properties window refills its pane when its field gets the focus back, as it does when the box
// closes: the refused file is told once for the pick of the element and once for the choice of a pane.
TEST_F(ReadBehindForeignLink, TheElementWindowTellsARefusedFileOncePerPickAndPane) {
  const struct {
    const char* swapped;
    int paneRadio;
    const char* paneFile;
  } cases[] = {{"dats/datfiles/atomdef/isotope.dat", 186, "dats/datfiles/atomdef/isotope.dat"},
               {"dats/datfiles/atomdef", 187, "dats/datfiles/atomdef/ngrstoff.dat"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.swapped);
    StartShared();
    while (!OpenedTool().empty()) CloseOpenedTool();
    Swap(c.swapped);
    STEP(MenuCommand(4015));
    STEP(ClickControl(100 + 26));  // Fe
    EXPECT_EQ(AnswerBoxesTenTimes(), std::vector<std::string>{OneFileRefused("dats/datfiles/atomdef/isotope.dat")});
    STEP(ClickControl(c.paneRadio));
    EXPECT_EQ(AnswerBoxesTenTimes(), std::vector<std::string>{OneFileRefused(c.paneFile)});
    EXPECT_EQ(TemplateOf(Driver().ActiveWindow()), "EGENSKAPER");
    PutBack();
    EndProgram();
  }
}

TEST_F(ReadBehindForeignLink, TheSettingsOfThePrivateCopyAreNeitherTakenNorSaved) {
  StartShared("dats");
  // The box comes in Norwegian: the private copy's English was not taken.
  ExpectReadRefused(TakeBoxes(), OneFileRefused("dats/trebpar.dat"));
  PutBack();
  while (!OpenedTool().empty()) CloseOpenedTool();
  STEP(MenuCommand(4000));
  STEP(ClickControl(10101));  // "Save settings"
  EXPECT_EQ(TakeBoxes(), std::vector<std::string>{});
  EXPECT_EQ(TextLines(Home().Read("dats/trebpar.dat")).at(2), "47");
}

}  // namespace
