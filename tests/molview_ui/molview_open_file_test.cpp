// The viewer's open-file dialog as a chemist meets it: files whose names differ only in letters the program's
// code page cannot show each open their own molecule, and a folder or file the dialog cannot read is said with
// the reason, in both languages.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/refused_read.h"
#include "chemcore/language.h"
#include "framework/refused_read_box.h"
#include "framework/system_texts_language.h"
#include "molview/run_functions.h"
#include "molview/viewer_state.h"
#include "platform/afx/wnd.h"
#include "platform/controls/control_messages.h"
#include "tests/support/program_test.h"
#include "tests/support/window_reads.h"
#include "tests/support/without_permission_override.h"

namespace {

namespace fs = std::filesystem;

constexpr int kOpenButton = 100;
constexpr int kFolderText = 1088;
constexpr int kFileList = 1120;
constexpr int kFolderList = 1121;
constexpr int kNameEdit = 1152;

class MolViewOpenFileTest : public ProgramTest {
 protected:
  void SetUp() override {
    StartProgram(&RunEmptyFrameApp);
    FollowProgramLanguageInSystemTexts();
    ASSERT_TRUE(Driver().Do([] { TellRefusedReadsInBoxes(); }));
  }
  void TearDown() override {
    ASSERT_TRUE(Driver().Do([] { SetRefusedReadListener(nullptr); }));
    ProgramTest::TearDown();
    LanguageCode = saved_language_;
  }

  fs::path Samples() { return Home().path() / "dats" / "pdb"; }
  HWND OpenViewer() {
    EXPECT_TRUE(Driver().Do([] { RunMolViewDialog(CWnd::GetActiveWindow()); })) << Driver().error();
    return Driver().ActiveWindow();
  }
  // Opens the file dialog from the viewer and goes to the samples' folder, as the user types it.
  void OpenSamplesInTheFileDialog() {
    STEP(ClickControl(kOpenButton));
    TypeName(Samples().string());
    ASSERT_EQ(Driver().Text(Driver().Control(kFolderText)), Samples().string());
  }
  // Types `name` over the file dialog's name field and presses Enter.
  void TypeName(const std::string& name) {
    STEP(ClickControl(kNameEdit));
    HWND edit = Driver().Control(kNameEdit);
    ASSERT_TRUE(Driver().Do([edit] { SendMessage(edit, EM_SETSEL, 0, -1); }));
    STEP(TypeText(name + "\n"));
  }
  int IndexOf(int list, const std::string& item) {
    const std::vector<std::string> items = ListBoxItems(Driver(), Driver().Control(list));
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
  }
  // A click (or double click) on a list's entry, where the user sees it.
  void Pick(int list_id, int index, bool twice) {
    const auto centre = ListItemCentre(Driver(), Driver().Control(list_id), index);
    ASSERT_TRUE(centre) << "no entry " << index;
    ASSERT_TRUE(twice ? Driver().DoubleClick(*centre) : Driver().Click(*centre)) << Driver().error();
  }
  std::size_t AtomsShown() {
    return Driver().Call([] { return Molecule.atoms.size(); });
  }

 private:
  std::int32_t saved_language_ = LanguageCode;
};

TEST_F(MolViewOpenFileTest, TwoFilesShownAlikeEachOpenTheirOwnMolecule) {
  fs::copy_file(Samples() / "water.pdb", Samples() / "\xCE\xB1-pinen.pdb");    // 3 atoms
  fs::copy_file(Samples() / "benzene.pdb", Samples() / "\xCE\xB2-pinen.pdb");  // 12 atoms
  HWND viewer = OpenViewer();
  for (const bool twice : {false, true}) {
    for (const auto& [index, atoms] : {std::pair{1, 12u}, std::pair{0, 3u}}) {
      SCOPED_TRACE(std::string(twice ? "double click on " : "click and OK on ") + std::to_string(index));
      OpenSamplesInTheFileDialog();
      ASSERT_EQ(IndexOf(kFileList, "?-pinen.pdb"), 0);
      Pick(kFileList, index, twice);
      if (!twice) {
        STEP(ClickControl(IDOK));
      }
      ASSERT_EQ(Driver().ActiveWindow(), viewer);
      EXPECT_EQ(AtomsShown(), atoms);
      // Window titles hold the program's code page: a letter beyond it shows as "?", as in the list.
      EXPECT_EQ(Driver().Text(viewer), "3-D MOLEKYLFRAMVISER - ?-pinen.pdb");
    }
  }
}

TEST_F(MolViewOpenFileTest, AFolderOrFileTheDialogCannotReadIsSaidWithTheReason) {
  const fs::path locked = Samples() / "locked";
  fs::create_directory(locked);
  ::chmod(locked.c_str(), 0);
  ASSERT_EQ(::mkfifo((Samples() / "pipe.pdb").c_str(), 0600), 0);
  ASSERT_TRUE(Driver().Call(&DropPermissionOverrideOfThisThread));
  const struct {
    std::int32_t language;
    std::string folder, fifo, device;
  } cases[] = {
      {kLanguageNorwegian, "LESEFEIL\n\nMappen kunne ikke leses:\ndats/pdb/locked/\n\nIngen tilgang.",
       "LESEFEIL\n\nFilen kunne ikke leses:\ndats/pdb/pipe.pdb\n\nDet er ikke en vanlig fil.",
       "LESEFEIL\n\nFilen kunne ikke leses:\n/dev/null\n\nDet er ikke en vanlig fil."},
      {kLanguageEnglish, "READ ERROR\n\nThe folder could not be read:\ndats/pdb/locked/\n\nPermission denied.",
       "READ ERROR\n\nThe file could not be read:\ndats/pdb/pipe.pdb\n\nIt is not a regular file.",
       "READ ERROR\n\nThe file could not be read:\n/dev/null\n\nIt is not a regular file."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.language);
    ASSERT_TRUE(Driver().Do([language = c.language] { LanguageCode = language; }));
    HWND viewer = OpenViewer();
    OpenSamplesInTheFileDialog();
    const std::vector<std::string> files = ListBoxItems(Driver(), Driver().Control(kFileList));
    Pick(kFolderList, IndexOf(kFolderList, "locked"), true);
    EXPECT_EQ(TakeTrebinMessageBox(Driver()), c.folder);
    EXPECT_EQ(Driver().Text(Driver().Control(kFolderText)), Samples().string());
    EXPECT_EQ(ListBoxItems(Driver(), Driver().Control(kFileList)), files);
    TypeName("pipe.pdb");
    EXPECT_EQ(TakeTrebinMessageBox(Driver()), c.fifo);
    TypeName("/dev/null");
    EXPECT_EQ(TakeTrebinMessageBox(Driver()), c.device);
    STEP(PressKey("Escape"));
    ASSERT_EQ(Driver().ActiveWindow(), viewer);
    STEP(PressKey("Escape"));
  }
  ::chmod(locked.c_str(), 0700);
}

}  // namespace
