// Symbolic links as another user would leave them in a shared folder. Changing a link's owner needs root,
// which the test command has.
#pragma once

#include <sys/types.h>

#include <filesystem>

// An ordinary user that is neither the tests' user nor a folder's owner unless a test makes it one.
inline constexpr uid_t kOtherUser = 65534;

// Makes the link `link` to `target`, owned by `owner`; false when it could not be made or given away.
bool PlantLink(const std::filesystem::path& target, const std::filesystem::path& link, uid_t owner = kOtherUser);
