#include "base/refused_read.h"

#include <cerrno>

#include "base/write_path.h"

namespace {

RefusedReadListener g_listener = nullptr;

bool IsLinkRuleRefusal(int reason) { return reason == kForeignLinkError || reason == kReplacedByLinkError; }

}  // namespace

void SetRefusedReadListener(RefusedReadListener listener) { g_listener = listener; }

void NoteRefusedRead(const std::filesystem::path& path, int reason) {
  if (g_listener && IsLinkRuleRefusal(reason)) g_listener(path, reason);
}

void NoteUnreadFile(const std::filesystem::path& path, int reason) {
  if (g_listener && reason != 0 && reason != ENOENT && !IsLinkRuleRefusal(reason)) g_listener(path, reason);
}

void NoteUnreadDataFile(const std::filesystem::path& path, int reason) {
  if (g_listener && reason != 0 && reason != ENOENT) g_listener(path, reason);
}
