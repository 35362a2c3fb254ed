// Replacing a file in one step: the new content goes to a scratch file in the same folder, every write and the
// close are checked, the data is flushed to disk, the scratch file renamed over the original and the folder
// flushed. On any failure the original is untouched and the reason comes back in *error.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "base/file_lock.h"

using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);

// The new file has the permissions of the one it replaces, without its set-user-ID, set-group-ID and sticky
// bits, and its owner and group where the process may give them (root saving in a user's data folder). An
// existing target that is no regular file or cannot be opened for update is never replaced. Symbolic links are
// written through as ResolveWritePath follows them: the target gets the new content and the link stays. A link
// to nothing, or one of another user's (kForeignLinkError), is refused. `write` is a seam for tests.
bool RewriteFileAtomically(const std::filesystem::path& target, std::string_view content, std::string* error,
                           WriteFunction write = nullptr);

// The same, with the errno value that says why it failed in *errorCode (0 on success).
bool RewriteFileAtomically(const std::filesystem::path& target, std::string_view content, std::string* error,
                           int* errorCode, WriteFunction write);

// The same for a file the program writes whole from what it holds (the settings, the analysis pages): a UTF-8
// byte-order mark that opens the file it replaces opens the new one too.
bool RewriteFileKeepingByteOrderMark(const std::filesystem::path& target, std::string_view content, std::string* error,
                                     int* errorCode, WriteFunction write = nullptr);

// One piece of a streamed rewrite: `length` bytes of the locked file from `offset`, or, when `length` is 0,
// the bytes of `text`.
struct RewritePiece {
  std::uint64_t offset = 0;
  std::uint64_t length = 0;
  std::string_view text;
};

// The same replacement of the file `lock` holds (or, when there is none, its creation), in the folder the lock
// read it in, with the new content streamed: the pieces in order, the byte ranges copied from the locked file in
// blocks (or by the kernel), so memory stays bounded whatever the file's size. A range that reaches past its end
// fails with EIO. Refused with the lock's reason when it could not reach the file's folder or read the file, and
// with kReplacedFileError when the name no longer stands for the file the lock read.
bool RewriteLockedFile(const FileLock& lock, const std::vector<RewritePiece>& pieces, std::string* error,
                       int* errorCode, WriteFunction write = nullptr);

// Tests only: `hook` runs at the start of every rewrite, after the caller's read and before the write looks at
// the file's place; nullptr for none.
void SetRewriteStartHookForTests(std::function<void()> hook);

// Writes all of `content` at `fd`'s offset, again after a short write or an interruption; false with errno set
// (ENOSPC when nothing more could be written). `write` is a seam for tests (nullptr: ::write).
bool WriteFully(int fd, std::string_view content, WriteFunction write = nullptr);

// Flushes the entries of the open folder `folder` (a WriteFolder's descriptor; a rename in it, say); a file
// system that cannot flush a folder is let be.
void FlushFolder(int folder);

// Creates a new scratch file for `target` in its folder: ".<target's name>.trebin-XXXXXX", the X's six letters or
// digits, made exclusively (O_CREAT|O_EXCL: an existing file or link is never reused or followed). A long name is
// cut so that the scratch name stays within the folder's limit. Its descriptor (read-write, close-on-exec) and
// path in *scratch, or -1 with errno set.
int CreateScratchFile(const std::filesystem::path& target, std::filesystem::path* scratch);

// What a new data file is created with: read and write for all, less what the user's umask takes away.
inline constexpr mode_t kNewFileMode = 0666;

// The same in the open folder `folder` (a WriteFolder's descriptor) for the file named `targetName` there, made
// with `mode` less the umask; the scratch file's name in *scratch.
int CreateScratchFileAt(int folder, const std::string& targetName, std::string* scratch, mode_t mode = 0600);

// The name of the file a scratch file belongs to: ".balequ.dat.trebin-Ab12Cd" -> "balequ.dat"; empty for a
// name that is no scratch file name.
std::string ScratchFileOwner(std::string_view name);
