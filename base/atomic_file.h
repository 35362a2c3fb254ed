// Replacing a file in one step: the new content goes to a scratch file in the same folder, every write and the
// close are checked, the data is flushed to disk and the scratch file renamed over the original. On any failure
// the original is untouched and the reason comes back in *error.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <sys/types.h>

using WriteFunction = ssize_t (*)(int fd, const void* data, std::size_t size);

// An existing target that cannot be opened for update is never replaced. `write` is a seam for tests.
bool RewriteFileAtomically(const std::filesystem::path& target, std::string_view content, std::string* error,
                           WriteFunction write = nullptr);
