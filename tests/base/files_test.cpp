#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>
#include <vector>

#include "base/atomic_file.h"
#include "base/file_lock.h"
#include "base/line_reader.h"
#include "base/new_file_set.h"
#include "base/paths.h"
#include "base/regular_file.h"
#include "base/write_path.h"
#include "tests/support/planted_link.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_permission_override.h"

namespace fs = std::filesystem;

namespace {

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

TEST(MapDataPath, MatchesExistingComponentsIgnoringCaseAndLowersNewOnes) {
  TempDir dir;
  dir.Write("dats/datfiles/atomdef/NGRSTOFF.dat", "x");
  const struct {
    const char* name;
    const char* expected;
  } cases[] = {
      {"DATS\\datfiles\\atomdef\\ngrstoff.dat", "dats/datfiles/atomdef/NGRSTOFF.dat"},
      {"dats\\DatFiles\\ATOMDEF\\Isotope.DAT", "dats/datfiles/atomdef/isotope.dat"},
      {"dats\\NewFolder\\X.dat", "dats/newfolder/x.dat"},
      {"dats/trebpar.dat", "dats/trebpar.dat"},
      {"dats\\\\htmfiles\\.\\a.htm", "dats/htmfiles/a.htm"},
  };
  for (const auto& c : cases) EXPECT_EQ(MapDataPath(c.name, dir.path()), fs::path(c.expected)) << c.name;
}

TEST(LineReader, SplitsLongLinesIntoBufferSizedPieces) {
  TempDir dir;
  const fs::path file = dir.Write("a.dat", "abcdefg\r\nxy\nlast");
  LineReader reader(file);
  std::vector<std::string> pieces;
  std::string piece;
  while (reader.Gets(piece, 5)) pieces.push_back(piece);
  EXPECT_EQ(pieces, (std::vector<std::string>{"abcd", "efg\n", "xy\n", "last"}));
}

TEST(LineReader, ReadsWholeLinesAndMissingFiles) {
  TempDir dir;
  LineReader reader(dir.Write("a.dat", "one\r\n\r\ntwo\rthree\n"));
  std::vector<std::string> lines;
  std::string line;
  while (reader.ReadLine(line)) lines.push_back(line);
  EXPECT_EQ(lines, (std::vector<std::string>{"one", "", "two\rthree"}));
  LineReader missing(dir.path() / "none.dat");
  EXPECT_FALSE(missing.IsOpen());
  EXPECT_FALSE(missing.Gets(line, 80));
}

TEST(AtomicRewrite, ReplacesContentAndLeavesNoScratchFile) {
  TempDir dir;
  const fs::path file = dir.Write("list.dat", "old\n");
  std::string error;
  ASSERT_TRUE(RewriteFileAtomically(file, "new\n", &error)) << error;
  EXPECT_EQ(dir.Read("list.dat"), "new\n");
  ASSERT_TRUE(RewriteFileAtomically(dir.path() / "fresh.dat", "a\n", &error)) << error;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

ssize_t FullDisk(int, const void*, size_t size) {
  if (size > 3) {
    errno = ENOSPC;
    return -1;
  }
  return static_cast<ssize_t>(size);
}

ssize_t ShortThenFull(int fd, const void* data, size_t) {
  static int calls = 0;
  if (++calls == 1) return ::write(fd, data, 1);
  errno = ENOSPC;
  return -1;
}

TEST(AtomicRewrite, FailuresKeepTheOriginal) {
  TempDir dir;
  const fs::path file = dir.Write("list.dat", "keep me\n");
  std::string error;
  for (WriteFunction writer : {&FullDisk, &ShortThenFull}) {
    EXPECT_FALSE(RewriteFileAtomically(file, "replacement text\n", &error, writer));
    EXPECT_NE(error.find("No space"), std::string::npos) << error;
    EXPECT_EQ(dir.Read("list.dat"), "keep me\n");
  }
  EXPECT_FALSE(RewriteFileAtomically(dir.path() / "missing" / "x.dat", "a", &error));
  EXPECT_NE(error.find("scratch"), std::string::npos) << error;
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(AtomicRewrite, ReadOnlyFileIsNeverReplaced) {
  TempDir dir;
  const fs::path file = dir.Write("ro.dat", "original\n");
  fs::permissions(file, fs::perms::owner_read);
  EXPECT_EQ(RunWithoutPermissionOverride([&] {
              int reason = 0;
              return !RewriteFileAtomically(file, "changed\n", nullptr, &reason, nullptr) && reason == EACCES ? 0 : 1;
            }),
            0);
  EXPECT_EQ(dir.Read("ro.dat"), "original\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST(AtomicRewrite, WritesThroughSymbolicLinksAndKeepsThem) {
  TempDir dir;
  dir.Write("elsewhere/list.dat", "old\n");
  fs::create_symlink("elsewhere/list.dat", dir.path() / "list.dat");
  fs::create_symlink("nowhere.dat", dir.path() / "dangling.dat");
  std::string error;
  int reason = -1;
  ASSERT_TRUE(RewriteFileAtomically(dir.path() / "list.dat", "new\n", &error, &reason, nullptr)) << error;
  EXPECT_EQ(reason, 0);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "list.dat"));
  EXPECT_EQ(dir.Read("elsewhere/list.dat"), "new\n");
  EXPECT_FALSE(RewriteFileAtomically(dir.path() / "dangling.dat", "new\n", &error, &reason, nullptr));
  EXPECT_EQ(reason, ENOENT);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "dangling.dat"));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "elsewhere"), fs::directory_iterator()), 1);
}

// A shared folder: a link is followed only when the user made it or the folder's owner did, whichever writer
// saves through it. A refused save leaves the link, its target and the folder as they were.
TEST(AtomicRewrite, FollowsOnlyLinksOfTheUserOrOfTheFoldersOwner) {
  const uid_t me = ::geteuid();
  const struct {
    const char* what;
    const char* linkTarget;  // relative to the test folder, from the shared folder
    const char* saved;       // the file saved, in the shared folder
    uid_t linkOwner;
    uid_t folderOwner;
    bool followed;
  } cases[] = {
      {"the user's link", "../victim/list.dat", "list.dat", me, me, true},
      {"another user's link", "../victim/list.dat", "list.dat", kOtherUser, me, false},
      {"the folder owner's link", "../victim/list.dat", "list.dat", kOtherUser, kOtherUser, true},
      {"another user's link to a folder", "../victim", "link/list.dat", kOtherUser, me, false},
      {"the user's link to a folder", "../victim", "link/list.dat", me, me, true},
  };
  using Writer = bool (*)(const fs::path&, int*);
  const Writer writers[] = {
      [](const fs::path& file, int* reason) { return RewriteFileAtomically(file, "new\n", nullptr, reason, nullptr); },
      [](const fs::path& file, int* reason) {
        const FileLock lock(file);
        return RewriteLockedFile(lock, {RewritePiece{0, 0, "new\n"}}, nullptr, reason);
      },
  };
  for (const auto& c : cases) {
    for (const Writer writer : writers) {
      SCOPED_TRACE(c.what);
      TempDir dir;
      dir.Write("victim/list.dat", "secret\n");
      fs::create_directory(dir.path() / "shared");
      const std::string linkName = fs::path(c.saved).begin()->string();
      ASSERT_TRUE(PlantLink(c.linkTarget, dir.path() / "shared" / linkName, c.linkOwner));
      ASSERT_EQ(::chown((dir.path() / "shared").c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
      int reason = -1;
      EXPECT_EQ(writer(dir.path() / "shared" / c.saved, &reason), c.followed);
      EXPECT_EQ(reason, c.followed ? 0 : kForeignLinkError);
      EXPECT_EQ(dir.Read("victim/list.dat"), c.followed ? "new\n" : "secret\n");
      EXPECT_TRUE(fs::is_symlink(dir.path() / "shared" / linkName));
      EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "shared"), fs::directory_iterator()), 1);
      EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "victim"), fs::directory_iterator()), 1);
    }
  }
}

// A folder in a shared data folder that another user made or put in place of the user's (renaming the user's
// away): its owner's links are no more followed than any stranger's, at any depth below it. The owner of the
// shared folder keeps theirs, and so does the owner of a folder only its parent's owner could have put there.
TEST(AtomicRewrite, AFolderAnotherUserPutInASharedFolderLendsItsLinksNoTrust) {
  const uid_t me = ::geteuid();
  const struct {
    const char* what;
    uid_t sharedOwner;
    mode_t sharedMode;
    const char* othersFolders;  // made by the other user in the shared folder; the link is in the last
    bool followed;
  } cases[] = {
      {"in place of the user's folder", me, 0777, "dats", false},
      {"below it", me, 0777, "dats/datfiles/atomdata", false},
      {"in a sticky folder", me, 01777, "dats", false},
      {"the shared folder's owner's own", kOtherUser, 0777, "dats/datfiles", true},
      {"where only the shared folder's owner writes", me, 0755, "dats", true},
  };
  const fs::path start = fs::current_path();
  for (const auto& c : cases) {
    for (const bool relative : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (relative ? ", relative" : ", absolute"));
      TempDir dir;
      dir.Write("victim/list.dat", "secret\n");
      const fs::path shared = dir.path() / "shared";
      const fs::path folder = shared / c.othersFolders;
      fs::create_directories(folder);
      for (fs::path part = folder; part != shared; part = part.parent_path())
        ASSERT_EQ(::chown(part.c_str(), kOtherUser, static_cast<gid_t>(-1)), 0);
      ASSERT_EQ(::chown(shared.c_str(), c.sharedOwner, static_cast<gid_t>(-1)), 0);
      ASSERT_EQ(::chmod(shared.c_str(), c.sharedMode), 0);
      ASSERT_TRUE(PlantLink(dir.path() / "victim/list.dat", folder / "list.dat", kOtherUser));
      fs::current_path(relative ? shared : start);
      const fs::path saved = relative ? fs::path(c.othersFolders) / "list.dat" : folder / "list.dat";
      int reason = -1;
      EXPECT_EQ(RewriteFileAtomically(saved, "new\n", nullptr, &reason, nullptr), c.followed);
      fs::current_path(start);
      EXPECT_EQ(reason, c.followed ? 0 : kForeignLinkError);
      EXPECT_EQ(dir.Read("victim/list.dat"), c.followed ? "new\n" : "secret\n");
    }
  }
}

// Another user swaps the shared "dats" for a link to the user's own folder and back, as fast as they can,
// while the user saves: the save writes in the folder it checked or fails, never through the link.
TEST(AtomicRewrite, AFolderSwappedForALinkDuringTheSaveIsNeverWrittenThrough) {
  TempDir dir;
  dir.Write("victim/trebpar.dat", "mine\n");
  dir.Write("shared/dats/trebpar.dat", "shared\n");
  const fs::path shared = dir.path() / "shared";
  const fs::path dats = shared / "dats", away = shared / "away", link = shared / "link", victim = dir.path() / "victim";
  ASSERT_TRUE(PlantLink(victim, link));
  std::atomic<bool> stop{false};
  std::thread other([&] {
    while (!stop) {
      ::rename(dats.c_str(), away.c_str());
      ::rename(link.c_str(), dats.c_str());
      ::rename(dats.c_str(), link.c_str());
      ::rename(away.c_str(), dats.c_str());
    }
  });
  std::vector<int> notDirReasons;  // a link in the folder's place is no file in it
  for (int i = 0; i < 1000; ++i) {
    int reason = 0;
    RewriteFileAtomically(dats / "trebpar.dat", "settings\n", nullptr, &reason, nullptr);
    if (reason == ENOTDIR) notDirReasons.push_back(reason);
    NewFileSet set;
    set.Add(dats / "new.dat", "new\n", "new");
    set.Commit();
  }
  stop = true;
  other.join();
  EXPECT_EQ(dir.Read("victim/trebpar.dat"), "mine\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(victim), fs::directory_iterator()), 1);
  EXPECT_EQ(notDirReasons, std::vector<int>{});
}

// A rewrite under a lock writes in the folder it read in, over the file it read or nothing: what another user
// changes between the read and the write never makes it write elsewhere or over a file it did not read.
TEST(AtomicRewrite, AReadForARewriteIsFromTheFileItReplaces) {
  const struct {
    const char* what;
    const char* before;  // the file's content at the read; none when null
    void (*between)(const fs::path& dir);
    bool written;
    int reason;
    const char* inFolder;  // what the folder read in holds afterwards under the file's name
  } cases[] = {
      {"the file replaced", "old\n", [](const fs::path& dir) { fs::rename(dir / "other.dat", dir / "data/list.dat"); },
       false, kReplacedFileError, "other\n"},
      {"a file put where there was none", nullptr,
       [](const fs::path& dir) { fs::rename(dir / "other.dat", dir / "data/list.dat"); }, false, kReplacedFileError,
       "other\n"},
      {"the folder swapped for a link", "old\n",
       [](const fs::path& dir) {
         fs::rename(dir / "data", dir / "held");
         PlantLink(dir / "victim", dir / "data");
       },
       true, 0, "new\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    dir.Write("victim/list.dat", "secret\n");
    dir.Write("other.dat", "other\n");
    fs::create_directory(dir.path() / "data");
    if (c.before) dir.Write("data/list.dat", c.before);
    const FileLock lock(dir.path() / "data/list.dat");
    SetRewriteStartHookForTests([&] { c.between(dir.path()); });
    int reason = -1;
    EXPECT_EQ(RewriteLockedFile(lock, {RewritePiece{0, 0, "new\n"}}, nullptr, &reason), c.written);
    SetRewriteStartHookForTests(nullptr);
    EXPECT_EQ(reason, c.reason);
    const fs::path folder = fs::is_symlink(dir.path() / "data") ? dir.path() / "held" : dir.path() / "data";
    EXPECT_EQ(dir.Read(folder.lexically_relative(dir.path()).string() + "/list.dat"), c.inFolder);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
    EXPECT_EQ(dir.Read("victim/list.dat"), "secret\n");
  }
}

// The new file keeps the permissions of the one it replaces, but never a set-ID bit: a file another user left
// set-user-ID in a shared folder would otherwise come back as the saving user's own set-user-ID program. Saved
// by root, it stays its owner's.
TEST(AtomicRewrite, KeepsThePermissionsButNoSetIdBit) {
  const struct {
    mode_t before;
    mode_t after;
  } cases[] = {{0640, 0640}, {0755, 0755}, {04777, 0777}, {06755, 0755}, {01644, 0644}};
  using Writer = bool (*)(const fs::path&);
  const Writer writers[] = {
      [](const fs::path& file) { return RewriteFileAtomically(file, "new\n", nullptr); },
      [](const fs::path& file) {
        int reason = 0;
        const FileLock lock(file);
        return RewriteLockedFile(lock, {RewritePiece{0, 0, "new\n"}}, nullptr, &reason);
      },
  };
  for (const auto& c : cases) {
    for (const Writer writer : writers) {
      SCOPED_TRACE(c.before);
      TempDir dir;
      const fs::path file = dir.Write("planted.dat", "\x7f" "ELF...\n");
      ASSERT_EQ(::chown(file.c_str(), kOtherUser, static_cast<gid_t>(-1)), 0);
      ASSERT_EQ(::chmod(file.c_str(), c.before), 0);
      ASSERT_TRUE(writer(file));
      struct stat info;
      ASSERT_EQ(::stat(file.c_str(), &info), 0);
      EXPECT_EQ(info.st_uid, kOtherUser);
      EXPECT_EQ(info.st_mode & 07777, c.after);
    }
  }
}

// A file the save makes new gets what the user's umask leaves of read and write for all.
TEST(AtomicRewrite, ANewFileTakesTheUmask) {
  for (const mode_t mask : {mode_t{077}, mode_t{022}, mode_t{002}}) {
    SCOPED_TRACE(mask);
    TempDir dir;
    const mode_t saved = ::umask(mask);
    const bool written = RewriteFileAtomically(dir.path() / "new.dat", "new\n", nullptr);
    ::umask(saved);
    ASSERT_TRUE(written);
    struct stat info;
    ASSERT_EQ(::stat((dir.path() / "new.dat").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask);
  }
}

// New files made as one set: before the commit nothing stands under their names, after it each is in place
// whole or is listed; no scratch file stays, whether the set is committed or given up.
TEST(NewFileSet, PutsEveryWrittenFileInPlaceOrListsItAndLeavesNoScratchFile) {
  TempDir dir;
  const std::string big(300000, 'x');
  {
    NewFileSet set;
    EXPECT_EQ(set.Add(dir.path() / "one.dat", "1\n", "one"), 0);
    EXPECT_EQ(set.Add(dir.Write("a/b/keep", "").parent_path() / "two.dat", big, "two"), 0);
    EXPECT_EQ(set.Add(dir.path() / "missing/three.dat", "3\n", "three"), ENOENT);
    EXPECT_EQ(set.Add(dir.path() / "missing/deeper/six.dat", "6\n", "six"), ENOENT);
    EXPECT_EQ(set.Add(dir.path() / "five.dat", "5\n", "five"), 0);
    dir.Write("five.dat/x", "");  // a folder took the name meanwhile
    EXPECT_FALSE(fs::exists(dir.path() / "one.dat"));
    const std::vector<NewFileSet::Failure> failures = set.Commit();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].label, "five");
    EXPECT_EQ(failures[0].reason, EISDIR);
  }
  EXPECT_EQ(dir.Read("one.dat"), "1\n");
  EXPECT_EQ(dir.Read("a/b/two.dat"), big);
  EXPECT_EQ(fs::status(dir.path() / "one.dat").permissions(), static_cast<fs::perms>(0666 & ~CurrentUmask()));
  {
    NewFileSet givenUp;
    EXPECT_EQ(givenUp.Add(dir.path() / "four.dat", "4\n", "four"), 0);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 3);  // one, a, five.dat
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path() / "a/b"), fs::directory_iterator()), 2);
}

// What may stand in a data file's place: readers neither block nor fill memory, rewrites leave it as it is.
TEST(HostileDataFiles, ReadersRefuseWhatIsNoRegularFileAndStopAtTheLimit) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir.path() / "fifo.dat").c_str(), 0644), 0);
  fs::create_symlink("/dev/zero", dir.path() / "zero.dat");
  fs::create_directories(dir.path() / "folder.dat");
  fs::resize_file(dir.Write("huge.dat", ""), kDataFileByteLimit + 1);
  const struct {
    const char* name;
    int reason;
    fs::file_type kind;
  } cases[] = {
      {"fifo.dat", EINVAL, fs::file_type::fifo},
      {"zero.dat", EINVAL, fs::file_type::symlink},
      {"folder.dat", EISDIR, fs::file_type::directory},
      {"huge.dat", EFBIG, fs::file_type::regular},
  };
  for (const auto& c : cases) {
    const fs::path path = dir.path() / c.name;
    LineReader reader(path);
    std::string piece;
    while (reader.Gets(piece, 254)) {
    }
    EXPECT_EQ(reader.Error(), c.reason) << c.name;
    EXPECT_FALSE(ReadWholeFile(path)) << c.name;
    EXPECT_EQ(errno, c.reason) << c.name;
    if (c.kind != fs::file_type::regular) {
      int reason = 0;
      EXPECT_FALSE(RewriteFileAtomically(path, "x\n", nullptr, &reason, nullptr)) << c.name;
      EXPECT_EQ(reason, c.reason) << c.name;
    }
    EXPECT_EQ(fs::symlink_status(path).type(), c.kind) << c.name;
  }
}

TEST(ScratchFiles, OwnNamingPatternOnly) {
  const struct {
    const char* name;
    const char* owner;  // empty: no scratch file name
  } cases[] = {
      {".balequ.dat.trebin-Ab12Cd", "balequ.dat"}, {".trebpar.dat.trebin-zzzzzz", "trebpar.dat"},
      {".caffeine.backup", ""},                     {".balequ.dat.Ab12Cd", ""},
      {"balequ.dat.trebin-Ab12Cd", ""},             {".balequ.dat.trebin-Ab12C", ""},
      {".balequ.dat.trebin-Ab-2Cd", ""},            {"..trebin-Ab12Cd", ""},
      {".trebin-Ab12Cd", ""},                       {".balequ.dat", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ScratchFileOwner(c.name), c.owner) << c.name;
}

TEST(ScratchFiles, CreatedExclusivelyBesideTheTargetUnderANameOfTheirOwn) {
  TempDir dir;
  const fs::path victim = dir.Write("victim.txt", "keep\n");
  const struct {
    std::string name;
    std::string owner;
  } cases[] = {
      {"list.dat", "list.dat"},
      {std::string(250, 'n'), std::string(240, 'n')},  // cut to stay within 255 bytes
  };
  for (const auto& c : cases) {
    fs::path scratch;
    const int fd = CreateScratchFile(dir.path() / c.name, &scratch);
    ASSERT_GE(fd, 0) << std::strerror(errno);
    EXPECT_EQ(scratch.parent_path(), dir.path());
    EXPECT_EQ(ScratchFileOwner(scratch.filename().string()), c.owner);
    EXPECT_EQ(::fcntl(fd, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
    ::close(fd);
    // Each call makes a new file.
    fs::path second;
    const int again = CreateScratchFile(dir.path() / c.name, &second);
    ASSERT_GE(again, 0);
    ::close(again);
    EXPECT_NE(second, scratch);
    fs::remove(scratch);
    fs::remove(second);
  }
  EXPECT_EQ(dir.Read("victim.txt"), "keep\n");
  fs::path none;
  EXPECT_EQ(CreateScratchFile(dir.path() / "missing" / "x.dat", &none), -1);
  EXPECT_EQ(errno, ENOENT);
}

TEST(LineReader, AFileLargerThanTheLimitIsRefusedBeforeAnyLineIsRead) {
  TempDir dir;
  LineReader reader(dir.Write("big.dat", "0123456789\nabc\n"), 10);
  std::string piece;
  EXPECT_FALSE(reader.Gets(piece, 254));
  EXPECT_EQ(reader.Error(), EFBIG);
}
