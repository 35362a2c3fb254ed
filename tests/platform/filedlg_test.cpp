// Open-file dialog: filters matched without regard to case, the folder listing, the checks OK makes, and
// the dialog itself driven by keys.
#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>

#include "platform/afx/file_dialog.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/file_dialog_filter.h"
#include "platform/dialogs/file_dialog_listing.h"
#include "platform/resources/resource_store.h"
#include "tests/support/message_log.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

TEST(FileDialogFilter, PatternsIgnoreCase) {
  const std::vector<FileFilter> filters = ParseBarFilter("PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|");
  ASSERT_EQ(filters.size(), 2u);
  EXPECT_EQ(filters[0].description, "PDB Files (*.PDB)");
  struct Case {
    const char* name;
    bool pdb;
    bool all;
  };
  const Case cases[] = {
      {"1CRN.PDB", true, true}, {"x.pdb", true, true},        {"x.Pdb", true, true},
      {"x.pdbx", false, true},  {"README", false, true},      {"pdb", false, true},
      {".pdb", true, true},     {"\xC6ter.PDB", true, true},  {"a.b.pdb", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MatchesFilter(c.name, filters[0]), c.pdb) << c.name;
    EXPECT_EQ(MatchesFilter(c.name, filters[1]), c.all) << c.name;
  }
  EXPECT_TRUE(MatchesPattern("data1.txt", "data?.TXT"));
  EXPECT_FALSE(MatchesPattern("data12.txt", "data?.txt"));
  EXPECT_TRUE(MatchesFilter("m.ent", FileFilter{"", {"*.pdb", "*.ENT"}}));
}

class FileDialogTest : public ::testing::Test {
 protected:
  FileDialogTest() {
    for (const char* name : {"A.PDB", "b.pdb", "c.txt", ".hidden.pdb", "Sub/x.pdb"}) dir_.Write(name, "ATOM\n");
  }
  ~FileDialogTest() override { SetFileDialogAnswerer(nullptr); }

  // An open-file request for PDB files starting in the temporary folder, with a buffer of `size` bytes.
  OPENFILENAME Request(std::size_t size = 256) {
    buffer_.assign(size, '\0');
    OPENFILENAME ofn;
    ofn.lpstrFilter = filter_.c_str();
    ofn.lpstrFile = buffer_.data();
    ofn.nMaxFile = static_cast<DWORD>(size);
    ofn.lpstrInitialDir = initial_.c_str();
    ofn.Flags = OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
    return ofn;
  }

  TempDir dir_;
  std::string initial_ = dir_.path().string() + "/";
  std::string filter_ = BarFilterToList("PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|");
  std::vector<char> buffer_;
};

TEST_F(FileDialogTest, ListsFoldersAndFilteredFiles) {
  const FolderListing listing = ListFolder(dir_.path(), ParseBarFilter("P|*.pdb|")[0]);
  ASSERT_EQ(listing.files.size(), 2u);
  EXPECT_EQ(listing.files[0].shown, "A.PDB");
  EXPECT_EQ(listing.files[1].shown, "b.pdb");
  ASSERT_EQ(listing.folders.size(), 2u);
  EXPECT_EQ(listing.folders[0].shown, "..");
  EXPECT_EQ(listing.folders[1].shown, "Sub");
  const FolderListing missing = ListFolder(dir_.path() / "missing", {});
  EXPECT_TRUE(missing.files.empty() && missing.folders.empty());
  EXPECT_EQ(missing.error, ENOENT);
}

TEST_F(FileDialogTest, AnsweredRequestsAreCheckedLikeTheDialogsOk) {
  const fs::path chosen = dir_.path() / "Sub" / "x.pdb";
  struct Case {
    std::optional<fs::path> answer;
    std::size_t buffer;
    BOOL result;
  };
  const Case cases[] = {
      {chosen, 256, TRUE},
      {fs::path("b.pdb"), 256, TRUE},                // relative to the initial folder
      {dir_.path() / "none.pdb", 256, FALSE},         // must exist
      {dir_.path() / "nowhere" / "x.pdb", 256, FALSE},
      {chosen, chosen.string().size(), FALSE},        // no room for the terminating NUL
      {std::nullopt, 256, FALSE},                     // Cancel
  };
  for (const Case& c : cases) {
    SetFileDialogAnswerer([&](const OPENFILENAME&) { return c.answer; });
    OPENFILENAME ofn = Request(c.buffer);
    EXPECT_EQ(GetOpenFileName(&ofn), c.result) << (c.answer ? c.answer->string() : "cancel");
  }
  SetFileDialogAnswerer([&](const OPENFILENAME&) { return chosen; });
  char title[8];
  OPENFILENAME ofn = Request();
  ofn.lpstrFileTitle = title;
  ofn.nMaxFileTitle = sizeof(title);
  ASSERT_TRUE(GetOpenFileName(&ofn));
  const std::string path = ofn.lpstrFile;
  EXPECT_EQ(path, chosen.string());
  EXPECT_EQ(path.substr(ofn.nFileOffset), "x.pdb");
  EXPECT_EQ(path.substr(ofn.nFileExtension), "pdb");
  EXPECT_STREQ(title, "x.pdb");
}

TEST_F(FileDialogTest, ClassLibraryWrapper) {
  CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST,
                     "PDB Files (*.PDB)|*.pdb|All Files (*.*)|*.*|");
  dialog.m_ofn.lpstrInitialDir = initial_.c_str();
  ASSERT_EQ(ParseFilterList(dialog.m_ofn.lpstrFilter).size(), 2u);
  SetFileDialogAnswerer([](const OPENFILENAME&) { return fs::path("A.PDB"); });
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_EQ(dialog.GetPathName(), (dir_.path() / "A.PDB").string());
  EXPECT_EQ(dialog.GetFileName(), "A.PDB");
  EXPECT_EQ(dialog.GetFileExt(), "PDB");
  EXPECT_EQ(dialog.GetFileTitle(), "A");
  SetFileDialogAnswerer([](const OPENFILENAME&) { return std::nullopt; });
  EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

TEST_F(FileDialogTest, TheDialogTakesATypedNameAndOpensFolders) {
  std::ifstream file(SourceDir() / "resources" / "dialogs" / "FILEOPEN.dlg", std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(text.empty());
  RegisterResource(ResourceType::Dialog, "FILEOPEN", text);
  MessageLog log;
  HWND owner = log.Create("owner", WS_POPUP | WS_CAPTION | WS_VISIBLE, {0, 0, 600, 400});
  const fs::path before = fs::current_path();
  // Typed once the dialog waits for input: a folder name (Enter opens it), then a file in it.
  auto type_when_idle = [](std::string text) {
    SetIdleHook([text]() mutable {
      for (char c : text) {
        const UINT key = c == '\r' ? VK_RETURN : c == 0x1B ? VK_ESCAPE : VK_OEM;
        InjectKey(key, true, static_cast<unsigned char>(c));
        InjectKey(key, false);
      }
      text.clear();
    });
  };
  type_when_idle("sub\rX.PDB\r");
  OPENFILENAME ofn = Request();
  ofn.hwndOwner = owner;
  ASSERT_TRUE(GetOpenFileName(&ofn));
  EXPECT_EQ(std::string(ofn.lpstrFile), (dir_.path() / "Sub" / "x.pdb").string());
  EXPECT_EQ(fs::current_path(), before);

  type_when_idle("\x1B");
  OPENFILENAME cancelled = Request();
  cancelled.hwndOwner = owner;
  EXPECT_FALSE(GetOpenFileName(&cancelled));
  SetIdleHook(nullptr);
  UnregisterResource(ResourceType::Dialog, "FILEOPEN");
}

}  // namespace
