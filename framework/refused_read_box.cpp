#include "framework/refused_read_box.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <utility>

#include "base/refused_read.h"
#include "base/shown_path.h"
#include "chemcore/language.h"
#include "chemcore/record_list_messages.h"
#include "platform/core/api.h"
#include "platform/dialogs/message_box.h"

namespace fs = std::filesystem;

namespace {

// More lines would push the box off the screen.
constexpr std::size_t kListedReads = 12;

// The reads refused since the box that tells them was posted; a reader on another thread adds to them too.
std::mutex g_pendingLock;
std::vector<RefusedRead>& Pending() {
  static std::vector<RefusedRead> reads;
  return reads;
}

std::vector<RefusedRead> TakePending() {
  const std::lock_guard<std::mutex> hold(g_pendingLock);
  return std::exchange(Pending(), {});
}

std::string ShownName(const fs::path& path) {
  std::error_code code;
  fs::path shown = path;
  if (path.is_absolute()) {
    const fs::path inside = path.lexically_relative(fs::current_path(code));
    if (!code && !inside.empty() && *inside.begin() != "..") shown = inside;
  }
  return ShownFileSystemPath(shown.generic_string());
}

void Note(const fs::path& path, int reason) {
  RefusedRead read{ShownName(path), reason};
  const std::lock_guard<std::mutex> hold(g_pendingLock);
  std::vector<RefusedRead>& pending = Pending();
  const bool known = std::any_of(pending.begin(), pending.end(), [&](const RefusedRead& r) {
    return r.name == read.name && r.reason == read.reason;
  });
  if (known) return;
  pending.push_back(std::move(read));
  if (pending.size() > 1) return;
  PostUiTask([] {
    const std::string text = RefusedReadsText(TakePending());
    if (!text.empty()) MessageBox(GetActiveWindow(), text.c_str(), "TREBIN", MB_OK | MB_ICONEXCLAMATION);
  });
}

}  // namespace

void TellRefusedReadsInBoxes() {
  TakePending();
  SetRefusedReadListener(&Note);
}

std::string RefusedReadsText(const std::vector<RefusedRead>& reads) {
  if (reads.empty()) return {};
  const bool english = LanguageCode == kLanguageEnglish;
  if (reads.size() == 1)
    return (english ? "READ ERROR\n\nThe file could not be read:\n" : "LESEFEIL\n\nFilen kunne ikke leses:\n") +
           reads.front().name + "\n\n" + FileErrorReason(reads.front().reason);
  std::string text = english ? "READ ERROR\n\nThese files could not be read:\n" : "LESEFEIL\n\nDisse filene kunne ikke leses:\n";
  for (std::size_t i = 0; i < reads.size() && i < kListedReads; ++i)
    text += reads[i].name + ": " + FileErrorReason(reads[i].reason) + "\n";
  if (reads.size() > kListedReads) {
    const std::string more = std::to_string(reads.size() - kListedReads);
    text += english ? "and " + more + " more\n" : "og " + more + " til\n";
  }
  text.pop_back();
  return text;
}
