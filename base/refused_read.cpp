#include "base/refused_read.h"

#include <cerrno>

#include "base/write_path.h"

namespace {

RefusedReadListener g_listener = nullptr;

}  // namespace

void SetRefusedReadListener(RefusedReadListener listener) { g_listener = listener; }

void NoteRefusedRead(const std::filesystem::path& path, int reason) {
  if (g_listener && (reason == kForeignLinkError || reason == kReplacedByLinkError)) g_listener(path, reason);
}

void NoteUnreadDataFile(const std::filesystem::path& path, int reason) {
  if (g_listener && reason != 0 && reason != ENOENT) g_listener(path, reason);
}

void NoteUnlistedFolder(const std::filesystem::path& path, int reason) {
  if (g_listener && reason != 0) g_listener(path / "", reason);
}
