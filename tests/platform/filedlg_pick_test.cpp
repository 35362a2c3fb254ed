// The open-file dialog as a user meets it, run by the test driver: names the code page cannot show, so that
// several entries show alike, opened by their place in the list; a name typed by hand that stands for several
// of them; a folder that cannot be listed and a file that is no regular file, told to the refused-read listener.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/refused_read.h"
#include "platform/controls/control_messages.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/file_dialog_filter.h"
#include "platform/dialogs/message_box.h"
#include "platform/dialogs/system_texts.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "platform/resources/resource_store.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_permission_override.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFolderText = 1088;
constexpr int kFileList = 1120;
constexpr int kFolderList = 1121;
constexpr int kNameEdit = 1152;

// As the file system names them (UTF-8), in the order the dialog lists them: "?-pinen.pdb" twice, "?.pdb" twice.
const std::string kAlikeFiles[] = {"\xCE\xB1-pinen.pdb", "\xCE\xB2-pinen.pdb", "\xE6\xB0\xB4.pdb",
                                   "\xF0\x9F\x98\x80.pdb"};
// Two folders both shown as "?" (alpha and beta), after "..".
const std::string kAlikeFolders[] = {"\xCE\xB1", "\xCE\xB2"};

// What the refused-read listener heard, on the UI thread.
std::vector<std::pair<fs::path, int>>& Told() {
  static std::vector<std::pair<fs::path, int>> told;
  return told;
}

SystemLanguage Norwegian() { return SystemLanguage::kNorwegian; }

class FileDialogPickTest : public ::testing::Test {
 protected:
  FileDialogPickTest() {
    std::ifstream file(SourceDir() / "resources" / "dialogs" / "FILEOPEN.dlg", std::ios::binary);
    RegisterResource(ResourceType::Dialog, "FILEOPEN",
                     std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>()));
    for (const std::string& name : kAlikeFiles) dir_.Write(name, name);
    for (const std::string& name : kAlikeFolders) dir_.Write(name + "/x.pdb", name);
    Told().clear();
    SetRefusedReadListener([](const fs::path& path, int reason) { Told().emplace_back(path, reason); });
    driver_ = std::make_unique<UiDriver>(&RunEmptyFrameApp);
  }
  ~FileDialogPickTest() override {
    driver_.reset();
    SetRefusedReadListener(nullptr);
    SetSystemLanguageSource(nullptr);
    UnregisterResource(ResourceType::Dialog, "FILEOPEN");
  }

  UiDriver& Driver() { return *driver_; }

  // Opens the dialog for PDB files in the temporary folder; what it returns is Returned() once it closes.
  void Open() {
    ASSERT_TRUE(Driver().Do([this] {
      buffer_.assign(256, '\0');
      OPENFILENAME ofn;
      ofn.hwndOwner = GetActiveWindow();
      ofn.lpstrFilter = filter_.c_str();
      ofn.lpstrFile = buffer_.data();
      ofn.nMaxFile = static_cast<DWORD>(buffer_.size());
      ofn.lpstrInitialDir = initial_.c_str();
      ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
      returned_ = GetOpenFileName(&ofn) ? std::optional<std::string>(buffer_.data()) : std::nullopt;
    })) << Driver().error();
  }
  std::optional<std::string> Returned() {
    return Driver().Call([this] { return returned_; });
  }
  bool DialogOpen() { return Driver().Control(kNameEdit) != nullptr; }

  std::vector<std::string> Items(int list_id) {
    HWND list = Driver().Control(list_id);
    return Driver().Call([list] {
      std::vector<std::string> items;
      for (LRESULT i = 0, count = SendMessage(list, LB_GETCOUNT, 0, 0); i < count; ++i) {
        std::string text(static_cast<std::size_t>(SendMessage(list, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0)), 0);
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
        items.push_back(text);
      }
      return items;
    });
  }
  // A click (or double click) on a list's entry, where the user sees it.
  void Pick(int list_id, int index, bool twice = false) {
    HWND list = Driver().Control(list_id);
    const auto centre = Driver().Call([list, index]() -> std::optional<POINT> {
      RECT item;
      if (SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item)) == LB_ERR)
        return std::nullopt;
      POINT centre{(item.left + item.right) / 2, (item.top + item.bottom) / 2};
      ClientToScreen(list, &centre);
      return centre;
    });
    ASSERT_TRUE(centre) << "no entry " << index;
    ASSERT_TRUE(twice ? Driver().DoubleClick(*centre) : Driver().Click(*centre)) << Driver().error();
  }
  // Types `name` over the name field and presses Enter.
  void TypeName(const std::string& name) {
    ASSERT_TRUE(Driver().ClickControl(kNameEdit)) << Driver().error();
    HWND edit = Driver().Control(kNameEdit);
    ASSERT_TRUE(Driver().Do([edit] { SendMessage(edit, EM_SETSEL, 0, -1); }));
    ASSERT_TRUE(Driver().TypeText(name + "\n")) << Driver().error();
  }
  std::vector<MessageBoxInfo> Boxes() {
    return Driver().Call([] { return OpenMessageBoxes(); });
  }

  TempDir dir_;
  std::string initial_ = dir_.path().string() + "/";
  std::string filter_ = BarFilterToList("PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|");
  std::vector<char> buffer_;
  std::optional<std::string> returned_;
  std::unique_ptr<UiDriver> driver_;
};

TEST_F(FileDialogPickTest, EntriesShownAlikeOpenTheFilePickedByItsPlace) {
  for (const bool twice : {false, true}) {
    for (int index = 0; index < 4; ++index) {
      SCOPED_TRACE(std::string(twice ? "double click on " : "click and OK on ") + std::to_string(index));
      Open();
      ASSERT_EQ(Items(kFileList), (std::vector<std::string>{"?-pinen.pdb", "?-pinen.pdb", "?.pdb", "?.pdb"}));
      Pick(kFileList, index, twice);
      if (!twice) {
        ASSERT_TRUE(Driver().ClickControl(IDOK)) << Driver().error();
      }
      EXPECT_EQ(Returned(), (dir_.path() / kAlikeFiles[index]).string());
    }
  }
}

TEST_F(FileDialogPickTest, FoldersShownAlikeOpenTheFolderPickedByItsPlace) {
  enum class Way { kClickAndOk, kDoubleClick, kClickAndEnter };
  for (const Way way : {Way::kClickAndOk, Way::kDoubleClick, Way::kClickAndEnter}) {
    SCOPED_TRACE(static_cast<int>(way));
    Open();
    ASSERT_EQ(Items(kFolderList), (std::vector<std::string>{"..", "?", "?"}));
    Pick(kFolderList, 2, way == Way::kDoubleClick);
    if (way == Way::kClickAndOk) {
      ASSERT_TRUE(Driver().ClickControl(IDOK)) << Driver().error();
    } else if (way == Way::kClickAndEnter) {
      ASSERT_TRUE(Driver().PressKey("Enter")) << Driver().error();
    }
    ASSERT_EQ(Items(kFileList), std::vector<std::string>{"x.pdb"});
    Pick(kFileList, 0, true);
    EXPECT_EQ(Returned(), (dir_.path() / kAlikeFolders[1] / "x.pdb").string());
  }
}

TEST_F(FileDialogPickTest, ANameTypedThatSeveralEntriesShowAsAsksForTheEntryInTheList) {
  dir_.Write("\xC3\xA6.pdb", "");  // "æ.pdb": the one entry "\xE6.pdb" names
  struct Case {
    bool norwegian;
    std::string typed;
    std::string text;  // the box's, or none when the dialog opens the file
    std::string caption;
  };
  const Case cases[] = {
      {false, "?-pinen.pdb", "?-pinen.pdb\nThis name stands for more than one file.\nPick the file in the list.", "Open"},
      {true, "?-pinen.pdb", "?-pinen.pdb\nDette navnet st\xE5r for mer enn \xE9n fil.\nVelg filen i listen.", "\xC5pne"},
      {false, "?.PDB", "?.PDB\nThis name stands for more than one file.\nPick the file in the list.", "Open"},
      {false, "\xC6.PDB", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Driver().Call([norwegian = c.norwegian] { SetSystemLanguageSource(norwegian ? &Norwegian : nullptr); });
    Open();
    TypeName(c.typed);
    if (c.text.empty()) {
      EXPECT_EQ(Returned(), (dir_.path() / "\xC3\xA6.pdb").string());
      continue;
    }
    const std::vector<MessageBoxInfo> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.text);
    EXPECT_EQ(boxes[0].caption, c.caption);
    HWND box = boxes[0].window;
    ASSERT_TRUE(Driver().Do([box] { PressMessageBoxButton(box, IDOK); }));
    EXPECT_TRUE(DialogOpen());
    ASSERT_TRUE(Driver().PressKey("Escape")) << Driver().error();
    EXPECT_EQ(Returned(), std::nullopt);
  }
}

TEST_F(FileDialogPickTest, AFolderThatCannotBeListedIsToldAndTheDialogStaysInTheFolderShownBefore) {
  const fs::path locked = dir_.path() / "locked";
  fs::create_directory(locked);
  ::chmod(locked.c_str(), 0);
  ASSERT_TRUE(Driver().Call(&DropPermissionOverrideOfThisThread));
  enum class Way { kDoubleClick, kTyped };
  for (const Way way : {Way::kDoubleClick, Way::kTyped}) {
    SCOPED_TRACE(static_cast<int>(way));
    Driver().Call([] { Told().clear(); });
    Open();
    const std::string folder = Driver().Text(Driver().Control(kFolderText));
    const std::vector<std::string> files = Items(kFileList);
    ASSERT_EQ(Items(kFolderList), (std::vector<std::string>{"..", "?", "?", "locked"}));
    if (way == Way::kDoubleClick) Pick(kFolderList, 3, true);
    if (way == Way::kTyped) TypeName("locked");
    EXPECT_EQ(Driver().Call([] { return Told(); }),
              (std::vector<std::pair<fs::path, int>>{{locked / "", EACCES}}));
    EXPECT_EQ(Driver().Text(Driver().Control(kFolderText)), folder);
    EXPECT_EQ(Items(kFileList), files);
    EXPECT_EQ(Items(kFolderList).size(), 4u);
    Pick(kFileList, 1, true);  // the dialog still opens what it shows
    EXPECT_EQ(Returned(), (dir_.path() / kAlikeFiles[1]).string());
  }
  ::chmod(locked.c_str(), 0700);
}

TEST_F(FileDialogPickTest, AFifoOrADeviceNamedIsToldAsNoRegularFileAndTheDialogStays) {
  const fs::path fifo = dir_.path() / "pipe.pdb";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const auto& [typed, path] : {std::pair<std::string, fs::path>{"pipe.pdb", fifo}, {"/dev/null", "/dev/null"}}) {
    SCOPED_TRACE(typed);
    Driver().Call([] { Told().clear(); });
    Open();
    TypeName(typed);
    EXPECT_EQ(Driver().Call([] { return Told(); }), (std::vector<std::pair<fs::path, int>>{{path, EINVAL}}));
    EXPECT_TRUE(Boxes().empty());  // not "File not found"
    ASSERT_TRUE(DialogOpen());
    ASSERT_TRUE(Driver().PressKey("Escape")) << Driver().error();
    EXPECT_EQ(Returned(), std::nullopt);
  }
}

}  // namespace
