// Where a save may write: symbolic links are followed as the kernel follows them in shared sticky folders. A
// link is followed only when it belongs to the user running the program, to root, or to the owner of the folder
// that holds it, so that a link someone else planted in a folder others can write to never sends a save into
// another user's file, while the user's own links keep working. A folder's owner counts only where they may
// have put the folder: a folder another user made in a shared folder, or put in place of the one there, lends
// its links (and those of the folders in it) no trust.
#pragma once

#include <filesystem>

// Why a save was refused: a symbolic link on its path belongs to another user. Not an errno value.
inline constexpr int kForeignLinkError = 0x10000;
// Why a save or read was refused: a folder on its path was replaced by a symbolic link after the path was
// resolved. Not an errno value.
inline constexpr int kReplacedByLinkError = 0x10002;

// `path` with every symbolic link on it followed under that rule, so that the result holds none (it stays
// relative when `path` is). False with the reason in *reason: kForeignLinkError, ELOOP, ENOENT for a link at
// the end that leads to nothing, or why a link could not be read.
bool ResolveWritePath(const std::filesystem::path& path, std::filesystem::path* resolved, int* reason);

// The same under the kernel's own rule for links in shared folders: in a sticky folder that everyone may write
// to, a link is followed only when it belongs to the user, to root or to the folder's owner; elsewhere any link
// is followed. For a folder the user named (the data folder), whatever the kernel is set to do.
bool ResolveProtectedPath(const std::filesystem::path& path, std::filesystem::path* resolved, int* reason);
