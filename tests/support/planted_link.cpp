/*
 * Makes the symbolic link, then gives the link itself to `owner` with lchown, leaving its group
 * unchanged.
 */
#include "tests/support/planted_link.h"

#include <unistd.h>

bool PlantLink(const std::filesystem::path& target, const std::filesystem::path& link, uid_t owner) {
  std::error_code code;
  std::filesystem::create_symlink(target, link, code);
  return !code && ::lchown(link.c_str(), owner, static_cast<gid_t>(-1)) == 0;
}
