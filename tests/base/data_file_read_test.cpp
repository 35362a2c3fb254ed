// Reads of data files reach them as saves do: through the user's own links and those of a folder's owner, never
// through a link another user left in a shared folder; the refusal is told to whoever listens. A file the user
// picks by name is read through any link.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "base/atomic_file.h"
#include "base/line_reader.h"
#include "base/refused_read.h"
#include "base/regular_file.h"
#include "base/write_folder.h"
#include "base/write_path.h"
#include "tests/support/planted_link.h"
#include "tests/support/run_as_user.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::pair<fs::path, int>>& Told() {
  static std::vector<std::pair<fs::path, int>> told;
  return told;
}

std::string ReadThrough(int fd) {
  if (fd < 0) return {};
  const auto content = ReadOpenFile(fd);
  ::close(fd);
  return content.value_or("");
}

TEST(DataFileReads, FollowOnlyTheLinksASaveFollows) {
  const uid_t me = ::geteuid();
  const struct {
    const char* what;
    const char* othersFolders;  // made by the other user in the shared folder, or none
    const char* link;           // in the shared folder
    const char* target;         // in the private folder
    const char* read;           // in the shared folder
    uid_t linkOwner;
    bool followed;
  } cases[] = {
      {"another user's link to the file", "", "list.dat", "list.dat", "list.dat", kOtherUser, false},
      {"another user's link to a folder", "", "dats", "", "dats/list.dat", kOtherUser, false},
      {"a link in a folder another user made", "dats", "dats/datfiles", "datfiles", "dats/datfiles/list.dat",
       kOtherUser, false},
      {"the user's own link", "", "dats", "", "dats/list.dat", me, true},
  };
  SetRefusedReadListener([](const fs::path& path, int reason) { Told().emplace_back(path, reason); });
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("private/list.dat", "secret\n");
    dir.Write("private/datfiles/list.dat", "secret\n");
    const fs::path shared = dir.path() / "shared", read = shared / c.read;
    fs::create_directories(shared / c.othersFolders);
    ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
    if (*c.othersFolders) {
      ASSERT_EQ(::chown((shared / c.othersFolders).c_str(), kOtherUser, static_cast<gid_t>(-1)), 0);
    }
    ASSERT_TRUE(PlantLink(dir.path() / "private" / c.target, shared / c.link, c.linkOwner));
    Told().clear();
    const int reason = c.followed ? 0 : kForeignLinkError;
    const std::vector<std::pair<fs::path, int>> told =
        c.followed ? std::vector<std::pair<fs::path, int>>{} : std::vector<std::pair<fs::path, int>>{{read, reason}};

    EXPECT_EQ(ReadThrough(OpenRegularFile(read, O_RDONLY)), c.followed ? "secret\n" : "");
    EXPECT_EQ(Told(), told);
    errno = 0;
    EXPECT_EQ(ReadWholeFile(read).value_or(""), c.followed ? "secret\n" : "");
    if (!c.followed) {
      EXPECT_EQ(errno, reason);
    }
    LineReader reader(read);
    std::string line;
    EXPECT_EQ(reader.ReadLine(line), c.followed);
    EXPECT_EQ(line, c.followed ? "secret" : "");
    EXPECT_EQ(reader.Error(), reason);
    // A file the user picked in an open dialog is the user's choice.
    EXPECT_EQ(ReadThrough(OpenChosenRegularFile(read, O_RDONLY)), "secret\n");
  }
  SetRefusedReadListener(nullptr);
}

// A user's data folder where the administrator (root) linked dats/, dats/trebpar.dat or dats/datfiles to a
// folder of the user's: the user reads and saves through root's link as through their own. A link a third user
// made there stays refused.
TEST(DataFileReads, TheAdministratorsLinksAreFollowedAsTheUsersOwn) {
  constexpr uid_t kUser = kOtherUser, kThirdUser = kOtherUser - 1;
  const struct {
    const char* link;  // in the data folder, to the same place in the user's other folder
    const char* file;  // read and saved through it
  } links[] = {{"dats", "dats/trebpar.dat"},
               {"dats/trebpar.dat", "dats/trebpar.dat"},
               {"dats/datfiles", "dats/datfiles/atomdata/balequ.dat"}};
  for (const auto& c : links) {
    for (const uid_t linkOwner : {uid_t{0}, kThirdUser}) {
      SCOPED_TRACE(c.link + std::string(linkOwner == 0 ? ", root's" : ", a third user's"));
      const bool followed = linkOwner == 0;
      TempDir dir;
      dir.Write(std::string("mine/") + c.file, "mine\n");
      fs::create_directories((dir.path() / "home" / c.link).parent_path());
      ASSERT_TRUE(GiveToUser(dir.path(), kUser));
      ASSERT_TRUE(PlantLink(dir.path() / "mine" / c.link, dir.path() / "home" / c.link, linkOwner));
      const fs::path file = dir.path() / "home" / c.file;
      EXPECT_EQ(RunAsUser(kUser, [&] {
                  int reason = -1;
                  const bool read = ReadWholeFile(file).value_or("") == "mine\n";
                  const bool saved = RewriteFileAtomically(file, "saved\n", nullptr, &reason, nullptr);
                  const int expected = followed ? 0 : kForeignLinkError;
                  return (read != followed) + 2 * (saved != followed) + 4 * (reason != expected);
                }),
                0);
      EXPECT_EQ(dir.Read(std::string("mine/") + c.file), followed ? "saved\n" : "mine\n");
      EXPECT_TRUE(fs::is_symlink(dir.path() / "home" / c.link));
    }
  }
}

// A link that stands where a folder was when the path was resolved is told apart from a file standing there.
TEST(WriteFolder, ALinkPutWhereAFolderWasIsToldApartFromAFile) {
  TempDir dir;
  dir.Write("private/list.dat", "secret\n");
  dir.Write("shared/file", "");
  ASSERT_TRUE(PlantLink(dir.path() / "private", dir.path() / "shared/dats"));
  EXPECT_EQ(WriteFolder(dir.path() / "shared/dats").Error(), kReplacedByLinkError);
  EXPECT_EQ(WriteFolder(dir.path() / "shared/dats/deeper").Error(), kReplacedByLinkError);
  EXPECT_EQ(WriteFolder(dir.path() / "shared/file").Error(), ENOTDIR);
  EXPECT_EQ(WriteFolder(dir.path() / "shared").Error(), 0);
}

}  // namespace
