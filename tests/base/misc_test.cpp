/*
 * Tests the program's seeded random sequence and the preparation of the user's data folder: which
 * folder the environment names, how shipped data files are copied into its dats folder without
 * overwriting, which links may be followed on the way, how stale scratch files are cleared and
 * which problems are listed. PrepareDataFolder both copies files and changes the working folder,
 * so DataFolderTest restores the working folder after each test. Many tests change owners, run
 * code as another uid or without the permission override, and so need a privileged process; others
 * race a thread or a child process that renames folders and links while the code under test runs.
 */
#include <gtest/gtest.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/data_folder.h"
#include "base/rng.h"
#include "base/write_path.h"
#include "tests/support/planted_link.h"
#include "tests/support/run_as_user.h"
#include "tests/support/temp_dir.h"
#include "tests/support/without_permission_override.h"

namespace fs = std::filesystem;

// Seed 1 must give these five values in this order, and seeding again must restart the sequence at
// its first value.
TEST(ProgramRand, SequenceFromSeedOne) {
  ProgramSrand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int value : expected) EXPECT_EQ(ProgramRand(), value);
  ProgramSrand(1);
  EXPECT_EQ(ProgramRand(), 41);
}

// PrepareDataFolder enters the folder it prepares, so without this restore a later test would
// resolve relative paths from the previous test's folder, which may already be removed.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = fs::current_path(); }
  void TearDown() override { fs::current_path(saved_); }
  fs::path saved_;
};

// A variable that is unset, empty or (XDG_DATA_HOME, HOME) relative gives way to the next rule; a relative one
// would name a different folder in each folder the program is started from.
TEST_F(DataFolderTest, ResolvesFromEnvironmentInOrder) {
  // The account's home folder from the password database is the last fallback when no variable
  // gives an absolute path, so the test needs it to be absolute.
  const passwd* user = ::getpwuid(::getuid());
  ASSERT_TRUE(user && user->pw_dir && user->pw_dir[0] == '/');
  const fs::path account = fs::path(user->pw_dir) / ".local/share/trebin";
  // Each case sets the three variables, listed in order of precedence. Example: TREBIN_HOME empty
  // and XDG_DATA_HOME /x/data give /x/data/trebin, because an empty value counts as unset;
  // XDG_DATA_HOME relx with HOME relh skips both, and the account's folder wins.
  const struct {
    const char* trebinHome;  // nullptr: unset
    const char* xdgDataHome;
    const char* home;
    fs::path resolved;
  } cases[] = {
      {"/t/home", "/x/data", "/h", "/t/home"},
      {"", "/x/data", "/h", "/x/data/trebin"},
      {nullptr, nullptr, "/h", "/h/.local/share/trebin"},
      {nullptr, "", "/h", "/h/.local/share/trebin"},
      {nullptr, "relx", "/h", "/h/.local/share/trebin"},
      {nullptr, "./x/data", "/h", "/h/.local/share/trebin"},
      {nullptr, "relx", "relh", account},
      {nullptr, nullptr, "", account},
      {nullptr, nullptr, nullptr, account},
  };
  // The real values are saved and put back after the loop, because setenv changes the environment
  // of the whole process and would leak into later tests.
  const char* keep[] = {"TREBIN_HOME", "XDG_DATA_HOME", "HOME"};
  std::optional<std::string> saved[3];
  for (int i = 0; i < 3; ++i)
    if (const char* value = std::getenv(keep[i])) saved[i] = value;
  for (const auto& c : cases) {
    const char* values[] = {c.trebinHome, c.xdgDataHome, c.home};
    // A null value unsets the variable and an empty string sets it to empty; the cases use both so
    // each is seen to fall through.
    for (int i = 0; i < 3; ++i) values[i] ? setenv(keep[i], values[i], 1) : unsetenv(keep[i]);
    std::string error;
    // The error text is printed only to explain a mismatch; the variables are echoed because each
    // case differs from the others in them.
    EXPECT_EQ(ResolveDataFolder(&error), c.resolved) << (c.xdgDataHome ? c.xdgDataHome : "-") << " "
                                                      << (c.home ? c.home : "-") << ": " << error;
  }
  for (int i = 0; i < 3; ++i) saved[i] ? setenv(keep[i], saved[i]->c_str(), 1) : unsetenv(keep[i]);
}

TEST_F(DataFolderTest, FillsMissingFilesWithoutOverwritingAndEntersIt) {
  TempDir shipped, home;
  shipped.Write("trebpar.dat", "shipped settings\n");
  shipped.Write("datfiles/atomdata/balequ.dat", "H2+O2=H2O\n");
  home.Write("dats/trebpar.dat", "user settings\n");
  std::string error;
  // Shipped files land under home/dats with their relative paths, so the shipped trebpar.dat maps
  // to dats/trebpar.dat, which already exists and must keep the user's text.
  ASSERT_TRUE(PrepareDataFolder(home.path(), shipped.path(), &error)) << error;
  EXPECT_EQ(home.Read("dats/trebpar.dat"), "user settings\n");
  EXPECT_EQ(home.Read("dats/datfiles/atomdata/balequ.dat"), "H2+O2=H2O\n");
  // Both sides are made canonical so that a link in either path does not make the same folder
  // compare unequal.
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(home.path()));
}

// Needs the shipped dats folder to be present where the test runs.
TEST_F(DataFolderTest, ShippedDataIsFound) {
  const auto dats = FindShippedDats();
  ASSERT_TRUE(dats.has_value());
  EXPECT_TRUE(fs::is_directory(*dats));
}

TEST_F(DataFolderTest, AFolderThatCannotBeSearchedIsListedAndTheRestPrepared) {
  TempDir shipped, home;
  shipped.Write("trebpar.dat", "settings\n");
  shipped.Write("datfiles/atomdata/balequ.dat", "H2+O2>H2O\n");
  shipped.Write("datfiles/atomdef/decay.dat", "decay\n");
  fs::create_directories(home.path() / "dats/datfiles/atomdata");
  // With no permissions, atomdata can be neither listed nor entered, so only balequ.dat, which
  // belongs inside it, should be listed, with EACCES; the sibling atomdef still gets decay.dat.
  fs::permissions(home.path() / "dats/datfiles/atomdata", fs::perms::none);
  // Without the override, a privileged test process is refused like an ordinary user; otherwise
  // the unreadable folder would be entered anyway.
  const int code = RunWithoutPermissionOverride([&] {
    const std::vector<DataFolderProblem> problems = PrepareDataFolder(home.path(), shipped.path());
    const bool listed = problems.size() == 1 && problems[0].name == "dats/datfiles/atomdata/balequ.dat" &&
                        problems[0].reason == EACCES;
    return listed ? 0 : 1;
  });
  // Access is given back so that TempDir can remove the folder afterwards.
  fs::permissions(home.path() / "dats/datfiles/atomdata", fs::perms::owner_all);
  EXPECT_EQ(code, 0);
  EXPECT_EQ(home.Read("dats/trebpar.dat"), "settings\n");
  EXPECT_EQ(home.Read("dats/datfiles/atomdef/decay.dat"), "decay\n");
}

TEST_F(DataFolderTest, AFailedCopyLeavesNoPartialFileAndIsRepairedOnTheNextStart) {
  TempDir shipped, home;
  const std::string history(4000, 'h');
  shipped.Write("datfiles/atomdef/ehistory.dat", history);
  shipped.Write("trebpar.dat", "short\n");
  const int code = RunWithoutPermissionOverride([&] {
    // Writes past the file size limit fail with EFBIG; SIGXFSZ is ignored because the kernel
    // otherwise sends it and ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{1000, 1000};  // files beyond 1000 bytes cannot be written: a full disk
    setrlimit(RLIMIT_FSIZE, &small);
    // The 4000-byte ehistory.dat cannot fit under the 1000-byte limit, while the 6-byte
    // trebpar.dat can, so exactly one problem is expected.
    const std::vector<DataFolderProblem> problems = PrepareDataFolder(home.path(), shipped.path());
    return problems.size() == 1 && problems[0].name == "dats/datfiles/atomdef/ehistory.dat" &&
                   problems[0].reason == EFBIG
               ? 0
               : 1;
  });
  EXPECT_EQ(code, 0);
  // The failed copy leaves nothing under the final name, and the entry count below shows that no
  // scratch file stays either.
  EXPECT_FALSE(fs::exists(home.path() / "dats/datfiles/atomdef/ehistory.dat"));
  EXPECT_EQ(home.Read("dats/trebpar.dat"), "short\n");
  // The second start finds ehistory.dat missing and is expected to copy it whole with no problem,
  // leaving atomdef with that one file.
  EXPECT_TRUE(PrepareDataFolder(home.path(), shipped.path()).empty());
  EXPECT_EQ(home.Read("dats/datfiles/atomdef/ehistory.dat"), history);
  EXPECT_EQ(std::distance(fs::directory_iterator(home.path() / "dats/datfiles/atomdef"), fs::directory_iterator()), 1);
}

// A link to a folder in the data folder: the copy goes through the user's own, never through another user's.
TEST_F(DataFolderTest, TheCopyFollowsOnlyTheUsersOwnLinks) {
  // Runs once with the link owned by another user and once with it owned by the test's own uid.
  for (const uid_t owner : {kOtherUser, ::geteuid()}) {
    SCOPED_TRACE(owner);
    TempDir shipped, home;
    shipped.Write("trebpar.dat", "settings\n");
    shipped.Write("datfiles/atomdata/balequ.dat", "H2+O2>H2O\n");
    shipped.Write("datfiles/kjemi.dat", "K\n");
    fs::create_directories(home.path() / "dats");
    fs::create_directories(home.path() / "elsewhere");
    // dats/datfiles is a relative link to ../elsewhere, so copies made through it land in
    // home/elsewhere.
    ASSERT_TRUE(PlantLink("../elsewhere", home.path() / "dats/datfiles", owner));
    const std::vector<DataFolderProblem> problems = PrepareDataFolder(home.path(), shipped.path());
    EXPECT_EQ(home.Read("dats/trebpar.dat"), "settings\n");
    if (owner == kOtherUser) {
      std::vector<std::string> listed;
      for (const DataFolderProblem& problem : problems) {
        listed.push_back(problem.name);
        EXPECT_EQ(problem.reason, kForeignLinkError);
      }
      // A refused folder gives one problem for each shipped file under it, here two; the sort
      // means the order in which they are listed is not checked.
      std::sort(listed.begin(), listed.end());  // each file the refused folder would have held counts
      EXPECT_EQ(listed, (std::vector<std::string>{"dats/datfiles/atomdata/balequ.dat", "dats/datfiles/kjemi.dat"}));
      EXPECT_TRUE(fs::is_empty(home.path() / "elsewhere"));
    } else {
      EXPECT_TRUE(problems.empty());
      EXPECT_EQ(home.Read("elsewhere/atomdata/balequ.dat"), "H2+O2>H2O\n");
    }
  }
}

// The shipped data are the program's own files: reached through a link of root's or of a third user beside the
// program (neither the user's nor the folder's owner's), every file is copied to the user's data folder.
TEST_F(DataFolderTest, TheShippedDataAreReadThroughAnyLink) {
  // kOtherUser plays the user, and the uid just below it plays an unrelated third user, so the
  // link owner is either root or someone who is neither the user nor the owner of program/.
  constexpr uid_t kUser = kOtherUser, kThirdUser = kOtherUser - 1;
  for (const uid_t linkOwner : {uid_t{0}, kThirdUser}) {
    SCOPED_TRACE(linkOwner);
    TempDir dir;
    dir.Write("data/trebpar.dat", "settings\n");
    dir.Write("data/datfiles/atomdata/balequ.dat", "H2+O2>H2O\n");
    fs::create_directories(dir.path() / "program");
    ASSERT_TRUE(GiveToUser(dir.path() / "program", kUser));
    // Mode 0755 lets kUser enter the test folder to reach program/ and home/.
    ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
    // program/dats, owned by linkOwner, points at data/, so the shipped files can be reached only
    // through that link.
    ASSERT_TRUE(PlantLink(dir.path() / "data", dir.path() / "program/dats", linkOwner));
    fs::create_directories(dir.path() / "home");
    ASSERT_TRUE(GiveToUser(dir.path() / "home", kUser));
    // Runs the preparation as kUser and returns the problem count; zero means the shipped source
    // was read through the link without the refusal that data-folder links get.
    const int problems = RunAsUser(kUser, [&] {
      return static_cast<int>(PrepareDataFolder(dir.path() / "home", dir.path() / "program/dats").size());
    });
    EXPECT_EQ(problems, 0);
    EXPECT_EQ(dir.Read("home/dats/trebpar.dat"), "settings\n");
    EXPECT_EQ(dir.Read("home/dats/datfiles/atomdata/balequ.dat"), "H2+O2>H2O\n");
  }
}

// The copies get what the user's umask leaves of read and write for all, as any new file does.
TEST_F(DataFolderTest, TheCopiesTakeTheUmask) {
  // Example: mask 022 should give files 0644 and folders 0755, and mask 077 should give 0600 and
  // 0700.
  for (const mode_t mask : {mode_t{077}, mode_t{022}}) {
    SCOPED_TRACE(mask);
    TempDir shipped, home;
    shipped.Write("trebpar.dat", "settings\n");
    shipped.Write("datfiles/atomdata/balequ.dat", "H2+O2>H2O\n");
    const mode_t saved = ::umask(mask);
    // home/trebin does not exist yet, so the data folder itself and its dats tree are made new.
    const std::vector<DataFolderProblem> problems = PrepareDataFolder(home.path() / "trebin", shipped.path());
    ::umask(saved);
    EXPECT_TRUE(problems.empty());
    for (const char* name : {"trebin/dats/trebpar.dat", "trebin/dats/datfiles/atomdata/balequ.dat"}) {
      struct stat info;
      ASSERT_EQ(::stat((home.path() / name).c_str(), &info), 0);
      EXPECT_EQ(info.st_mode & 07777, 0666 & ~mask) << name;
    }
    struct stat folder;
    ASSERT_EQ(::stat((home.path() / "trebin/dats/datfiles").c_str(), &folder), 0);
    // Folders take 0777 less the mask, where files take 0666 less it.
    EXPECT_EQ(folder.st_mode & 07777, 0777 & ~mask);
  }
}

// The data folder named through a link in a sticky folder everyone may write to: followed as the kernel's rule
// for such folders follows it (the user's link, the folder owner's, root's), else the one problem, naming the
// folder, and nothing of the other user's folder is used.
TEST_F(DataFolderTest, TheDataFolderIsNamedThroughNoOtherUsersLinkInASharedFolder) {
  const struct {
    const char* what;
    uid_t sharedOwner;
    mode_t sharedMode;
    uid_t linkOwner;
    bool followed;
  } cases[] = {
      {"another user's link in a sticky shared folder", 0, 01777, kOtherUser, false},
      {"the user's own link there", 0, 01777, ::geteuid(), true},
      {"the shared folder's owner's link", kOtherUser, 01777, kOtherUser, true},
      {"another user's link in a folder that is not sticky", 0, 0755, kOtherUser, true},
  };
  // The shared folder is owned by root or by the other user and is sticky or not, matching the
  // cases above.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir shipped, dir;
    shipped.Write("trebpar.dat", "shipped\n");
    dir.Write("theirs/dats/trebpar.dat", "theirs\n");
    fs::create_directories(dir.path() / "shared");
    ASSERT_EQ(::chown((dir.path() / "shared").c_str(), c.sharedOwner, static_cast<gid_t>(-1)), 0);
    ASSERT_EQ(::chmod((dir.path() / "shared").c_str(), c.sharedMode), 0);
    // The data folder shared/trebin is a link to theirs/, owned by the case's link owner.
    ASSERT_TRUE(PlantLink(dir.path() / "theirs", dir.path() / "shared/trebin", c.linkOwner));
    const fs::path home = dir.path() / "shared/trebin";
    const std::vector<DataFolderProblem> problems = PrepareDataFolder(home, shipped.path());
    // When the link is followed there is no problem and the working folder is theirs/, whose
    // existing trebpar.dat is not overwritten.
    if (c.followed) {
      EXPECT_TRUE(problems.empty());
      EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(dir.path() / "theirs"));
    } else {
      // A refused link gives exactly one problem, naming the whole data folder and marked
      // unusable, and the working folder stays where the test began.
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_EQ(problems[0].name, home.string());
      EXPECT_EQ(problems[0].reason, kForeignLinkError);
      EXPECT_TRUE(problems[0].unusable);
      EXPECT_EQ(fs::current_path(), saved_);
    }
    EXPECT_EQ(dir.Read("theirs/dats/trebpar.dat"), "theirs\n");
    // Restored inside the loop, before this iteration's folders are removed, so the process is not
    // left in a deleted folder.
    fs::current_path(saved_);
  }
}

// Another user swaps "dats/datfiles" for a link and back while the data folder is prepared: every shipped file
// is in place, or it is listed.
TEST_F(DataFolderTest, EveryFileARacedFirstStartLeftOutIsListed) {
  // Ten shipped files, f0.dat to f9.dat, all under datfiles/atomdata.
  TempDir shipped, outside;
  std::vector<std::string> names;
  for (int i = 0; i < 10; ++i) {
    names.push_back("f" + std::to_string(i) + ".dat");
    shipped.Write("datfiles/atomdata/" + names.back(), "x\n");
  }
  for (int round = 0; round < 50; ++round) {
    SCOPED_TRACE(round);
    TempDir home;
    const fs::path datfiles = home.path() / "dats/datfiles", away = home.path() / "dats/away";
    const fs::path link = home.path() / "dats/link";
    fs::create_directories(datfiles / "atomdata");
    // The link points outside home, so a copy made through it would land where the checks below do
    // not count it.
    ASSERT_TRUE(PlantLink(outside.path(), link));
    std::atomic<bool> stop{false};
    // The four renames swap datfiles with the link and back again; a rename that fails because its
    // source is briefly missing is ignored.
    std::thread other([&] {
      while (!stop) {
        ::rename(datfiles.c_str(), away.c_str());
        ::rename(link.c_str(), datfiles.c_str());
        ::rename(datfiles.c_str(), link.c_str());
        ::rename(away.c_str(), datfiles.c_str());
      }
    });
    const std::vector<DataFolderProblem> problems = PrepareDataFolder(home.path(), shipped.path());
    stop = true;
    other.join();
    std::vector<std::string> present;
    // Files are matched by name anywhere under home, so one copied while datfiles sat at away or
    // link still counts; the iterator does not follow links, so files outside home are not
    // counted.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(home.path()))
      if (entry.is_regular_file()) present.push_back(entry.path().filename().string());
    for (const std::string& name : names) {
      const std::string path = "dats/datfiles/atomdata/" + name;
      const bool listed = std::any_of(problems.begin(), problems.end(),
                                      [&](const DataFolderProblem& problem) { return path == problem.name; });
      // Each shipped file must be present or named in a problem; one missing and unlisted fails
      // the round.
      EXPECT_TRUE(listed || std::find(present.begin(), present.end(), name) != present.end()) << name;
    }
  }
}

// The data folder's "dats" a link: stale scratch files are removed through the user's own, never through
// another user's.
TEST_F(DataFolderTest, TheCleanupFollowsOnlyTheUsersOwnLinks) {
  for (const uid_t owner : {kOtherUser, ::geteuid()}) {
    SCOPED_TRACE(owner);
    TempDir shipped, home;
    shipped.Write("trebpar.dat", "settings\n");
    home.Write("elsewhere/trebpar.dat", "theirs\n");
    // The name follows the scratch pattern: a dot, the file name, .trebin- and six letters or
    // digits.
    const fs::path scratch = home.Write("elsewhere/.trebpar.dat.trebin-Ab12Cd", "partial");
    // Dated five minutes back so it counts as stale; a recent one is kept, as the test further
    // down shows.
    fs::last_write_time(scratch, fs::file_time_type::clock::now() - std::chrono::minutes(5));
    ASSERT_TRUE(PlantLink("elsewhere", home.path() / "dats", owner));
    PrepareDataFolder(home.path(), shipped.path());
    // Only through the user's own link is the stale scratch file removed; through another user's
    // link it must survive.
    EXPECT_EQ(fs::exists(scratch), owner == kOtherUser);
    EXPECT_EQ(home.Read("elsewhere/trebpar.dat"), "theirs\n");
  }
}

// Another user (a child with their uid) keeps stale scratch files beside their data files in a folder of theirs
// in a shared "dats", and swaps that folder for a link to a private folder of the user's that holds files of the
// same names, and back, as fast as they can, while the user starts the program again and again: the clean-up
// never removes a file behind the link.
TEST_F(DataFolderTest, TheCleanupNeverRemovesBehindAFolderSwappedForALink) {
  constexpr int kPairs = 50;
  TempDir shipped, home, mine;
  shipped.Write("trebpar.dat", "settings\n");
  const fs::path dats = home.path() / "dats", theirs = dats / "theirs", away = dats / "away", link = dats / "link";
  const auto stale = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  std::vector<fs::path> kept, decoys;
  for (int i = 0; i < kPairs; ++i) {
    // The private folder and theirs/ hold files with the same names, so a clean-up that followed
    // the swapped-in link would find matching scratch files behind it.
    const std::string name = "notes" + std::to_string(i) + ".txt", scratch = "." + name + ".trebin-Ab12Cd";
    mine.Write("private/" + name, "mine\n");
    kept.push_back(mine.Write("private/" + scratch, "kept\n"));
    fs::last_write_time(kept.back(), stale);
    // In theirs/ both the data file and its scratch file are stale and owned by kOtherUser.
    for (const std::string& file : {name, scratch}) {
      const fs::path path = home.Write("dats/theirs/" + file, "");
      fs::last_write_time(path, stale);
      ASSERT_EQ(::chown(path.c_str(), kOtherUser, kOtherUser), 0);
    }
    decoys.push_back(theirs / scratch);
  }
  // Mode 0700 keeps the private folder out of the other user's reach, so only a clean-up running
  // as the user could touch it.
  ASSERT_EQ(::chmod((mine.path() / "private").c_str(), 0700), 0);
  ASSERT_EQ(::chown(theirs.c_str(), kOtherUser, kOtherUser), 0);
  // home at 0755 lets the child enter, and dats at 0777 lets it rename entries inside.
  ASSERT_EQ(::chmod(home.path().c_str(), 0755), 0);
  ASSERT_EQ(::chmod(dats.c_str(), 0777), 0);
  ASSERT_TRUE(PlantLink(mine.path() / "private", link));
  // Access and change times 300 seconds back, given to recreated decoys so that they are stale
  // again at the next start.
  const timespec old[2] = {{::time(nullptr) - 300, 0}, {::time(nullptr) - 300, 0}};
  const pid_t other = ::fork();
  if (other == 0) {
    // The child takes kOtherUser's group and then their uid, exiting with 1 when it cannot; the
    // WIFSIGNALED check below reports that case.
    if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(1);
    for (;;) {
      for (int swaps = 0; swaps < 10; ++swaps) {
        ::rename(theirs.c_str(), away.c_str());
        ::rename(link.c_str(), theirs.c_str());
        ::rename(theirs.c_str(), link.c_str());
        ::rename(away.c_str(), theirs.c_str());
      }
      for (const fs::path& decoy : decoys) {  // the clean-up removed them where they belong
        // O_EXCL with O_NOFOLLOW recreates a decoy only where none stands and never through a
        // link, so the bait stays in theirs/ for the next start.
        const int fd = ::open(decoy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0644);
        if (fd >= 0 && ::futimens(fd, old) == 0) ::close(fd);
      }
    }
  }
  // Checked before kill, since kill with -1 would signal every process the test may signal.
  ASSERT_GT(other, 0);
  const auto allKept = [&] { return std::all_of(kept.begin(), kept.end(), [](const fs::path& f) { return fs::exists(f); }); };
  // Up to 1000 starts, stopping at the first start that removed a kept file.
  for (int start = 0; start < 1000 && allKept(); ++start) PrepareDataFolder(home.path(), shipped.path());
  ::kill(other, SIGKILL);
  int status = 0;
  ::waitpid(other, &status, 0);
  EXPECT_TRUE(WIFSIGNALED(status)) << "the other user's child could not take their uid";
  for (const fs::path& file : kept) EXPECT_TRUE(fs::exists(file)) << file;
}

TEST_F(DataFolderTest, OnlyOurOwnStaleScratchFilesAreRemoved) {
  TempDir shipped, home;
  shipped.Write("trebpar.dat", "settings\n");
  home.Write("dats/datfiles/atomdata/balequ.dat", "H2+O2>H2O\n");
  home.Write("dats/pdb/caffeine.pdb", "ATOM\n");
  const auto old = fs::file_time_type::clock::now() - std::chrono::minutes(5);
  // Only names of the scratch pattern that are also stale are expected to go; a fresh one may
  // still be written by another instance's save.
  const struct {
    const char* name;
    bool old;
    bool kept;
  } cases[] = {
      {"dats/.trebpar.dat.trebin-Ab12Cd", true, false},
      {"dats/datfiles/atomdata/.balequ.dat.trebin-x9Y8z7", true, false},
      {"dats/.trebpar.dat.trebin-Q1w2E3", false, true},  // a save of another instance may be writing it
      {"dats/.notes", true, true},
      {"dats/pdb/.caffeine.backup", true, true},  // the user's own file
      {"dats/pdb/.caffeine.pdb.Ab12Cd", true, true},
      {"dats/.balequ.dat.trebin-Ab12Cd", true, false},  // a first save of balequ.dat, interrupted
      {"dats/.balequ.dat.trebin-Zz9Yy8", false, true},  // a first save of another instance
      {"dats/.trebpar.dat.trebin-Ab-2Cd", true, true},
      {"dats/trebpar.dat.trebin-Ab12Cd", true, true},
  };
  for (const auto& c : cases) {
    const fs::path path = home.Write(c.name, "partial");
    // Back-dated five minutes only when marked old, so stale and fresh names of the same pattern
    // can be told apart.
    if (c.old) fs::last_write_time(path, old);
  }
  // The clean-up itself is expected to report no problem.
  EXPECT_TRUE(PrepareDataFolder(home.path(), shipped.path()).empty());
  for (const auto& c : cases) EXPECT_EQ(fs::exists(home.path() / c.name), c.kept) << c.name;
}

TEST_F(DataFolderTest, AFolderThatCannotBeEnteredIsTheOneProblemAndNoOtherFolderIsUsed) {
  TempDir start, shipped;
  shipped.Write("trebpar.dat", "shipped\n");
  // The start folder has its own dats with a stale scratch file, to show that nothing of it is
  // used or cleaned when the named folder fails.
  start.Write("dats/trebpar.dat", "the start folder's own\n");
  const fs::path oldScratch = start.Write("dats/.trebpar.dat.trebin-Ab12Cd", "partial");
  fs::last_write_time(oldScratch, fs::file_time_type::clock::now() - std::chrono::minutes(5));
  fs::current_path(start.path());
  // not-a-folder is a regular file, so entering it fails with ENOTDIR.
  const fs::path home = start.Write("not-a-folder", "");
  // The folder is named relatively, but the problem names it by the path TempDir returned for it.
  const std::vector<DataFolderProblem> problems = PrepareDataFolder("not-a-folder", shipped.path());
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0].name, home.string());
  EXPECT_EQ(problems[0].reason, ENOTDIR);
  EXPECT_TRUE(problems[0].unusable);
  // A failed entry leaves the working folder at start.
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(start.path()));
  EXPECT_EQ(start.Read("dats/trebpar.dat"), "the start folder's own\n");
  EXPECT_TRUE(fs::exists(oldScratch));

  // A relative data folder is prepared where it was named, before the working folder changes.
  EXPECT_TRUE(PrepareDataFolder("home", shipped.path()).empty());
  // The relative name resolves from the start folder, so the copy appears at start/home/dats
  // before the working folder moves there.
  EXPECT_EQ(start.Read("home/dats/trebpar.dat"), "shipped\n");
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(start.path() / "home"));
}

TEST_F(DataFolderTest, MissingShippedDataIsListedAndTheFolderEntered) {
  TempDir home;
  // The shipped path does not exist, so nothing can be copied.
  const std::vector<DataFolderProblem> problems = PrepareDataFolder(home.path(), home.path() / "no-such-dats");
  ASSERT_EQ(problems.size(), 1u);
  // The single problem names dats, and the data folder is entered all the same.
  EXPECT_EQ(problems[0].name, "dats");
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(home.path()));
}
