// The quick-edit phrase lists on the shared list editing: untouched lines keep their bytes, a list that could
// not be read whole is never rewritten, an edit with nothing to do writes nothing, and failures say why.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/regular_file.h"
#include "chemcore/language.h"
#include "reference/quick_edit_logic.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_permission_override.h"

namespace {

namespace fs = std::filesystem;
using Phrases = std::vector<std::string>;

constexpr char kFile[] = "dats/datfiles/fastedit/rsetn.dat";
const std::string kLong(300, 'L');  // read in two pieces, one phrase
const std::string kWithNul = std::string("R2 f\0r", 6) + " x. ";

class PhraseListTest : public ::testing::Test {
 protected:
  void SetUp() override { LanguageCode = kLanguageNorwegian; }
  std::string Content() const { return home_.Read(kFile); }
  TempDir home_;
};

// A list that opens with a UTF-8 byte-order mark keeps it first when its first phrase goes or another comes
// before it.
TEST_F(PhraseListTest, AByteOrderMarkStaysFirst) {
  const std::string mark = "\xEF\xBB\xBF";
  for (const bool remove : {true, false}) {
    SCOPED_TRACE(remove ? "delete" : "add");
    home_.Write(kFile, mark + "R1 a. \nR2 b. \n");
    PhraseListFile list(home_.path(), "rsetn.dat");
    ASSERT_EQ(list.Load(), (Phrases{"R1 a. ", "R2 b. "}));
    const PhraseListEdit edit = remove ? list.Delete({0}) : list.Add({0}, false, "Ny. ");
    EXPECT_EQ(edit.message, "");
    EXPECT_EQ(Content(), mark + (remove ? "R2 b. \n" : "Ny. \nR1 a. \nR2 b. \n"));
  }
}

TEST_F(PhraseListTest, EditsKeepEveryOtherLineByteForByte) {
  const std::string start = "R1 a. \r\n" + kLong + "\n" + kWithNul + "\nlast";
  const struct {
    const char* what;
    std::vector<int> selected;
    bool remove;
    bool after;
    std::string content;
  } cases[] = {
      {"add after the first", {0}, false, true, "R1 a. \r\nNy. \r\n" + kLong + "\n" + kWithNul + "\nlast"},
      {"add before the NUL line", {2}, false, false, "R1 a. \r\n" + kLong + "\nNy. \r\n" + kWithNul + "\nlast"},
      {"add after the last", {3}, false, true, start + "\r\nNy. \r\n"},
      {"delete two", {0, 2}, true, false, kLong + "\nlast"},
      {"delete a long line", {1}, true, false, "R1 a. \r\n" + kWithNul + "\nlast"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    home_.Write(kFile, start);
    PhraseListFile list(home_.path(), "rsetn.dat");
    ASSERT_EQ(list.Load().size(), 4u);
    const PhraseListEdit edit = c.remove ? list.Delete(c.selected) : list.Add(c.selected, c.after, "Ny. ");
    EXPECT_EQ(edit.message, "");
    EXPECT_EQ(Content(), c.content);
    EXPECT_EQ(edit.phrases, PhraseListFile(home_.path(), "rsetn.dat").Load());
  }
}

ino_t Inode(const fs::path& path) {
  struct stat info {};
  ::stat(path.c_str(), &info);
  return info.st_ino;
}

// Remove with nothing selected once emptied the file; a rewrite, even of the same bytes, would be a new file.
TEST_F(PhraseListTest, NothingIsWrittenWithoutSomethingToDo) {
  const std::string start = "a\nb\n";
  const ino_t before = Inode(home_.Write(kFile, start));
  PhraseListFile list(home_.path(), "rsetn.dat");
  list.Load();
  EXPECT_EQ(list.Delete({}).message, "");
  const PhraseListEdit unselected = list.Add({}, true, "x");
  EXPECT_EQ(unselected.message, "LISTETILF\xD8RINGSFEIL\n\nEtt listeelement m\xE5 v\xE6re merket\nved listetilf\xF8yning!");
  EXPECT_EQ(list.Add({0, 1}, true, "x").message, unselected.message);
  EXPECT_EQ(unselected.phrases, (Phrases{"a", "b"}));
  EXPECT_EQ(Content(), start);
  EXPECT_EQ(Inode(home_.path() / kFile), before);
}

// A list that shows empty because its file could not be read is never replaced by the next addition.
TEST_F(PhraseListTest, AListThatCouldNotBeReadWholeIsNeverRewritten) {
  const fs::path path = home_.path() / kFile;
  const struct {
    const char* what;
    std::function<void()> make;
    const char* reason;
  } cases[] = {
      {"over-large", [&] { fs::resize_file(home_.Write(kFile, "R1\n"), kDataFileByteLimit + 1'000'000); },
       "Filen er for stor."},
      {"FIFO", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0); }, "Det er ikke en vanlig fil."},
      {"folder", [&] { fs::create_directories(path); }, "Det er en mappe."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.make();
    const auto kind = fs::symlink_status(path).type();
    const auto size = kind == fs::file_type::regular ? fs::file_size(path) : 0;
    PhraseListFile list(home_.path(), "rsetn.dat");
    EXPECT_TRUE(list.Load().empty());
    const PhraseListEdit edit = list.Add({}, false, "x");
    EXPECT_EQ(edit.message, "SKRIVEFEIL\n\nFilen kunne ikke skrives:\ndats/datfiles/fastedit/rsetn.dat\n\n" +
                                std::string(c.reason));
    EXPECT_EQ(fs::symlink_status(path).type(), kind);
    if (kind == fs::file_type::regular) {
      EXPECT_EQ(fs::file_size(path), size);
    }
    fs::remove_all(path);
  }
}

int failingReason = 0;

TEST_F(PhraseListTest, AFailedWriteSaysWhyAndKeepsTheFile) {
  home_.Write(kFile, "a\n");
  const auto failing = [](int, const void*, std::size_t) -> ssize_t {
    errno = failingReason;
    return -1;
  };
  const struct {
    int reason;
    int language;
    const char* line;
  } cases[] = {{ENOSPC, kLanguageNorwegian, "Disken er full."},
               {EROFS, kLanguageEnglish, "Filsystemet er skrivebeskyttet."}};  // the window speaks Norwegian only
  for (const auto& c : cases) {
    failingReason = c.reason;
    LanguageCode = c.language;
    PhraseListFile list(home_.path(), "rsetn.dat", failing);
    list.Load();
    const PhraseListEdit edit = list.Add({0}, true, "b");
    EXPECT_EQ(edit.message, "SKRIVEFEIL\n\nFilen kunne ikke skrives:\ndats/datfiles/fastedit/rsetn.dat\n\n" +
                                std::string(c.line));
    EXPECT_EQ(edit.phrases, Phrases{"a"});
    EXPECT_EQ(Content(), "a\n");
  }
}

// Read-only lists show their phrases; only the save is refused, with its reason.
TEST_F(PhraseListTest, AReadOnlyListShowsItsPhrasesAndRefusesTheSave) {
  home_.Write(kFile, "a\nb\n");
  fs::permissions(home_.path() / kFile, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const int code = RunWithoutPermissionOverride([&] {
    if (::access((home_.path() / kFile).c_str(), W_OK) == 0) return 77;
    PhraseListFile list(home_.path(), "rsetn.dat");
    if (list.Load() != Phrases{"a", "b"}) return 1;
    const PhraseListEdit edit = list.Delete({0});
    if (!edit.message.ends_with("\n\nIngen tilgang.")) return 2;
    return edit.phrases == Phrases{"a", "b"} ? 0 : 3;
  });
  EXPECT_EQ(code, 0) << (code == 77 ? "permissions do not bind here" : "");
  EXPECT_EQ(Content(), "a\nb\n");
}

// Two windows on one list: a phrase the other one added in front does not make Delete hit its neighbour; a
// phrase the other one deleted is not deleted twice.
TEST_F(PhraseListTest, AnEditAfterAnotherWindowsSaveChangesTheChosenPhraseOrNothing) {
  home_.Write(kFile, "a\nb\nc\n");
  PhraseListFile mine(home_.path(), "rsetn.dat"), other(home_.path(), "rsetn.dat");
  mine.Load();
  other.Load();
  ASSERT_EQ(other.Add({0}, false, "x").message, "");
  EXPECT_EQ(mine.Delete({1}).phrases, (Phrases{"x", "a", "c"}));
  EXPECT_EQ(Content(), "x\na\nc\n");
  other.Delete({1});
  const PhraseListEdit gone = mine.Delete({1});
  EXPECT_EQ(gone.message.substr(0, 16), "FILEN ER ENDRET\n");
  EXPECT_EQ(gone.phrases, (Phrases{"x", "c"}));
  EXPECT_EQ(Content(), "x\nc\n");
}

}  // namespace
