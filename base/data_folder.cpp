#include "base/data_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>

#include "base/atomic_file.h"
#include "base/new_file_set.h"
#include "base/regular_file.h"
#include "base/write_folder.h"
#include "base/write_path.h"

namespace fs = std::filesystem;

namespace {

// A scratch file younger than this may belong to a save running in another instance.
constexpr auto kStaleScratchAge = std::chrono::minutes(1);

constexpr int kEntries = O_RDONLY | O_DIRECTORY | O_CLOEXEC;  // a folder opened to read its entries

const char* NonEmptyEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

// A relative value would name another folder in each folder the program is started from.
const char* AbsoluteEnv(const char* name) {
  const char* value = std::getenv(name);
  return value && *value == '/' ? value : nullptr;
}

// $HOME, else the home folder of the user's account.
const char* HomeFolder() {
  if (const char* home = AbsoluteEnv("HOME")) return home;
  const passwd* account = ::getpwuid(::getuid());
  return account && account->pw_dir && account->pw_dir[0] == '/' ? account->pw_dir : nullptr;
}

class FolderFiller {
 public:
  // Copies what `to` lacks of `from`; `name` is `to` relative to the data folder.
  void CopyMissing(const fs::path& from, const fs::path& toAsNamed, const fs::path& name) {
    fs::path to;
    if (int refused = 0; !ResolveWritePath(toAsNamed, &to, &refused)) return NoteEveryFile(from, name, refused);
    std::error_code code;
    fs::create_directories(to, code);
    if (code) return NoteEveryFile(from, name, code.value());
    fs::directory_iterator it(from, code);
    for (const fs::directory_iterator end; !code && it != end; it.increment(code)) {
      const fs::path entry = it->path().filename();
      std::error_code kind;
      if (it->is_directory(kind)) {
        CopyMissing(it->path(), to / entry, name / entry);
        continue;
      }
      std::error_code unknown;
      const fs::file_status existing = fs::symlink_status(to / entry, unknown);
      if (existing.type() == fs::file_type::not_found) {
        CopyFile(it->path(), to / entry, name / entry);
      } else if (unknown) {
        Note(name / entry, unknown.value());
      }
    }
    if (code) Note(name, code.value());
  }

  // Puts the copies in place, with one flush for all of them.
  std::vector<DataFolderProblem> Finish() {
    for (const NewFileSet::Failure& failure : copies_.Commit()) Note(failure.label, failure.reason);
    return std::move(problems_);
  }
  void Note(const fs::path& name, int reason) { problems_.push_back({name.generic_string(), reason}); }

 private:
  // A folder that could not be made: each shipped file in it is one that is not prepared.
  void NoteEveryFile(const fs::path& from, const fs::path& name, int reason) {
    std::error_code code;
    fs::recursive_directory_iterator it(from, code);
    for (const fs::recursive_directory_iterator end; !code && it != end; it.increment(code)) {
      std::error_code kind;
      if (!it->is_directory(kind)) Note(name / it->path().lexically_relative(from), reason);
    }
    if (code) Note(name, reason);
  }

  void CopyFile(const fs::path& from, const fs::path& to, const fs::path& name) {
    // The shipped data are the program's own files, outside the data folder and its rule for links.
    const std::optional<std::string> content = ReadWholeChosenFile(from);
    if (!content) return Note(name, errno);
    if (const int reason = copies_.Add(to, *content, name.generic_string())) Note(name, reason);
  }

  NewFileSet copies_;
  std::vector<DataFolderProblem> problems_;
};

// Removes the stale scratch files in the folder open at `fd` (which it closes) and in the folders below it. A
// folder is entered only where no link stands, and a file is removed by its name in the folder held open, so
// whatever is renamed or linked on the path meanwhile, nothing outside these folders is removed.
void RemoveStaleScratchFilesIn(int fd, std::time_t now) {
  if (fd < 0) return;
  DIR* entries = ::fdopendir(fd);
  if (!entries) {
    ::close(fd);
    return;
  }
  while (const dirent* entry = ::readdir(entries)) {
    const std::string name = entry->d_name;
    struct stat info;
    if (name == "." || name == ".." || ::fstatat(fd, name.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      RemoveStaleScratchFilesIn(::openat(fd, name.c_str(), kEntries | O_NOFOLLOW), now);
      continue;
    }
    // Whether or not its file stands beside it: a first save leaves a scratch file with no file of its name.
    if (!ScratchFileOwner(name).empty() && S_ISREG(info.st_mode) &&
        std::chrono::seconds(now - info.st_mtime) >= kStaleScratchAge)
      ::unlinkat(fd, name.c_str(), 0);
  }
  ::closedir(entries);
}

// Makes `named` the working folder, creating it when needed, and following no link on the way that the kernel
// would not follow in a shared folder: 0, or why not (the reason of the step that failed).
int EnterDataFolder(const fs::path& named) {
  fs::path home;
  if (int refused = 0; !ResolveProtectedPath(named, &home, &refused)) return refused;
  std::error_code made;
  fs::create_directories(home, made);
  const WriteFolder folder(home);  // a link put on the path since it was resolved fails it
  if (folder.Fd() < 0) return folder.Error() == ENOENT && made ? made.value() : folder.Error();
  return ::fchdir(folder.Fd()) == 0 ? 0 : errno;
}

}  // namespace

std::optional<fs::path> ResolveDataFolder(std::string* error) {
  if (const char* home = NonEmptyEnv("TREBIN_HOME")) return fs::path(home);
  if (const char* xdg = AbsoluteEnv("XDG_DATA_HOME")) return fs::path(xdg) / "trebin";
  if (const char* home = HomeFolder()) return fs::path(home) / ".local" / "share" / "trebin";
  if (error) *error = "neither TREBIN_HOME nor XDG_DATA_HOME is set, and no home folder is known";
  return std::nullopt;
}

std::optional<fs::path> FindShippedDats() {
  std::error_code code;
  const fs::path exe = fs::read_symlink("/proc/self/exe", code);
  if (code) return std::nullopt;
  return FindShippedDats(exe);
}

std::optional<fs::path> FindShippedDats(const fs::path& executable) {
  std::error_code code;
  const fs::path folder = executable.parent_path();
  for (const fs::path& candidate : {folder / "dats", (folder / TREBIN_INSTALLED_DATS).lexically_normal()})
    if (fs::is_directory(candidate, code)) return candidate;
  const fs::path fromBuild = executable.lexically_relative(fs::weakly_canonical(TREBIN_BUILD_DIR, code));
  const bool inBuildTree = !code && !fromBuild.empty() && *fromBuild.begin() != "..";
  if (inBuildTree && fs::is_directory(TREBIN_SOURCE_DATS, code)) return fs::path(TREBIN_SOURCE_DATS);
  return std::nullopt;
}

std::vector<DataFolderProblem> PrepareDataFolder(const fs::path& homeAsGiven, const fs::path& shippedDats) {
  FolderFiller filler;
  std::error_code code;
  const fs::path named = fs::absolute(homeAsGiven, code);
  // Never fall back on the folder the program was started in: no other folder's data may be used.
  if (const int reason = EnterDataFolder(named)) return {{named.string(), reason, true}};
  if (shippedDats.empty() || !fs::is_directory(shippedDats, code)) {
    filler.Note("dats", code ? code.value() : ENOENT);
    fs::create_directories("dats", code);
  } else {
    filler.CopyMissing(shippedDats, "dats", "dats");  // in the data folder, now the working folder
  }
  std::vector<DataFolderProblem> problems = filler.Finish();
  RemoveStaleScratchFiles("dats");  // in the data folder, the working folder
  return problems;
}

bool PrepareDataFolder(const fs::path& home, const fs::path& shippedDats, std::string* error) {
  const std::vector<DataFolderProblem> problems = PrepareDataFolder(home, shippedDats);
  if (problems.empty()) return true;
  if (error) *error = "cannot prepare " + problems.front().name + ": " + std::strerror(problems.front().reason);
  return false;
}

void RemoveStaleScratchFiles(const fs::path& linkedFolder) {
  fs::path folder;
  if (int refused = 0; !ResolveWritePath(linkedFolder, &folder, &refused)) return;
  const WriteFolder held(folder);
  if (held.Fd() < 0) return;
  RemoveStaleScratchFilesIn(::openat(held.Fd(), ".", kEntries), std::time(nullptr));
}
