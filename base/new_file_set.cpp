#include "base/new_file_set.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <set>

#include "base/atomic_file.h"

namespace fs = std::filesystem;

namespace {

constexpr mode_t kNewFileMode = 0644;

// Flushes the file, or with `wholeFileSystem` everything written to the file system that holds it: one flush
// for all the files of a set, where one flush per file costs a journal commit each.
bool Flush(const fs::path& file, bool wholeFileSystem) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = (wholeFileSystem ? ::syncfs(fd) : ::fsync(fd)) == 0;
  const int reason = errno;
  ::close(fd);
  errno = reason;
  return flushed;
}

}  // namespace

NewFileSet::~NewFileSet() {
  for (const Written& file : written_) ::unlink(file.scratch.c_str());
}

int NewFileSet::Add(const fs::path& target, std::string_view content, std::string label) {
  fs::path scratch;
  const int fd = CreateScratchFile(target, &scratch);
  if (fd < 0) return errno;
  struct stat info;
  const bool written = WriteFully(fd, content) && ::fchmod(fd, kNewFileMode) == 0 && ::fstat(fd, &info) == 0;
  const int writeReason = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    const int reason = !written ? writeReason : errno;
    ::unlink(scratch.c_str());
    return reason;
  }
  written_.push_back({std::move(scratch), target, std::move(label), info.st_dev});
  return 0;
}

std::vector<NewFileSet::Failure> NewFileSet::Commit() {
  std::vector<Failure> failures;
  const auto fail = [&failures](const Written& file) {
    failures.push_back({file.label, errno});
    ::unlink(file.scratch.c_str());
  };
  std::map<dev_t, bool> synced;  // per file system: whether one flush of all of it worked
  std::vector<Written> flushed;
  for (Written& file : written_) {
    const auto [system, first] = synced.try_emplace(file.device, false);
    if (first) system->second = Flush(file.scratch, true);
    if (system->second || Flush(file.scratch, false)) flushed.push_back(std::move(file));
    else fail(file);
  }
  written_.clear();
  std::set<fs::path> folders;
  for (const Written& file : flushed) {
    if (::rename(file.scratch.c_str(), file.target.c_str()) == 0) folders.insert(file.target.parent_path());
    else fail(file);
  }
  for (const fs::path& folder : folders) FlushFolder(folder.empty() ? fs::path(".") : folder);
  return failures;
}
