// Opening data files safely: only regular files are opened, and never in a way that blocks on a FIFO or wakes
// a device. A FIFO, device, socket or folder in place of a data file counts as a file that cannot be read.
// A data file is reached as a save reaches it (ResolveWritePath, then its folder held open and the file opened
// there without following a link), so a read never goes through a link another user left in a shared folder.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

// What a data file may hold: far more than any data file the program ships or writes.
inline constexpr std::size_t kDataFileByteLimit = std::size_t{16} << 20;

// An open descriptor (close-on-exec) of the regular file at `path`, the links on it followed as a save follows
// them, or -1 with errno set: EISDIR for a folder, EINVAL for any other entry that is not a regular file,
// kForeignLinkError or kReplacedByLinkError when the link rule refused it (then NoteRefusedRead has been told).
// `flags` is O_RDONLY or O_RDWR.
int OpenRegularFile(const std::filesystem::path& path, int flags);

// The same for a file the user picked by name in an open dialog, or one of the program's own: every symbolic
// link followed.
int OpenChosenRegularFile(const std::filesystem::path& path, int flags);

// The same for the entry `name` of the open folder `folder`, a symbolic link there not followed (ELOOP).
int OpenRegularFileAt(int folder, const char* name, int flags);

// read() that goes on after a signal: the bytes read into `into` (at most `size`), 0 at the end, -1 with errno.
ssize_t ReadSome(int fd, char* into, std::size_t size);

// The whole content of the regular file at `path`, at most `byteLimit` bytes; nullopt with errno set when it
// cannot be read (EFBIG when it is larger: a file whose size says so is refused before anything is read).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::size_t byteLimit = kDataFileByteLimit);
// The same for a file the user picked or one of the program's own (the shipped data): every link followed.
std::optional<std::string> ReadWholeChosenFile(const std::filesystem::path& path,
                                               std::size_t byteLimit = kDataFileByteLimit);
// The same from a regular file open for reading, from its current offset; the descriptor stays open.
std::optional<std::string> ReadOpenFile(int fd, std::size_t byteLimit = kDataFileByteLimit);
