#include "base/new_file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <set>

#include "base/atomic_file.h"

namespace fs = std::filesystem;

namespace {

// Flushes the file `name` in `folder`, or with `wholeFileSystem` everything written to the file system that
// holds it: one flush for all the files of a set, where one flush per file costs a journal commit each.
bool Flush(int folder, const std::string& name, bool wholeFileSystem) {
  const int fd = ::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = (wholeFileSystem ? ::syncfs(fd) : ::fsync(fd)) == 0;
  const int reason = errno;
  ::close(fd);
  errno = reason;
  return flushed;
}

}  // namespace

NewFileSet::~NewFileSet() {
  for (const Written& file : written_) ::unlinkat(file.folder->Fd(), file.scratch.c_str(), 0);
}

int NewFileSet::Add(const fs::path& target, std::string_view content, std::string label) {
  std::shared_ptr<const WriteFolder>& folder = folders_[target.parent_path()];
  if (!folder) folder = std::make_shared<const WriteFolder>(target.parent_path());
  if (folder->Fd() < 0) return folder->Error();
  Written file{folder, {}, target.filename().string(), std::move(label), 0};
  const int fd = CreateScratchFileAt(folder->Fd(), file.name, &file.scratch, kNewFileMode);
  if (fd < 0) return errno;
  struct stat info;
  const bool written = WriteFully(fd, content) && ::fstat(fd, &info) == 0;
  const int writeReason = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    const int reason = !written ? writeReason : errno;
    ::unlinkat(folder->Fd(), file.scratch.c_str(), 0);
    return reason;
  }
  file.device = info.st_dev;
  written_.push_back(std::move(file));
  return 0;
}

std::vector<NewFileSet::Failure> NewFileSet::Commit() {
  std::vector<Failure> failures;
  const auto fail = [&failures](const Written& file) {
    failures.push_back({file.label, errno});
    ::unlinkat(file.folder->Fd(), file.scratch.c_str(), 0);
  };
  std::map<dev_t, bool> synced;  // per file system: whether one flush of all of it worked
  std::vector<Written> flushed;
  for (Written& file : written_) {
    const auto [system, first] = synced.try_emplace(file.device, false);
    if (first) system->second = Flush(file.folder->Fd(), file.scratch, true);
    if (system->second || Flush(file.folder->Fd(), file.scratch, false)) flushed.push_back(std::move(file));
    else fail(file);
  }
  written_.clear();
  std::set<const WriteFolder*> renamedIn;
  for (const Written& file : flushed) {
    const int folder = file.folder->Fd();
    if (::renameat(folder, file.scratch.c_str(), folder, file.name.c_str()) == 0) renamedIn.insert(file.folder.get());
    else fail(file);
  }
  for (const WriteFolder* folder : renamedIn) FlushFolder(folder->Fd());
  return failures;
}
