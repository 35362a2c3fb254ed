#include "framework/refused_read_box.h"

#include <algorithm>
#include <filesystem>
#include <mutex>
#include <utility>

#include "base/refused_read.h"
#include "base/shown_path.h"
#include "chemcore/language.h"
#include "chemcore/list_read_limit_messages.h"
#include "chemcore/record_list_messages.h"
#include "platform/core/api.h"
#include "platform/core/input.h"
#include "platform/dialogs/message_box.h"

namespace fs = std::filesystem;

namespace {

// More lines would push the box off the screen.
constexpr std::size_t kListedReads = 12;

// A refused read as the boxes have it: waiting for its box, in the box open now, or told in a box that closed
// when the user's presses stood at `toldAt`. A read refused again before the user's next press (a window
// refilled as the box closed, as its field got the focus back) is not told again.
struct Told {
  RefusedRead read;
  enum class State { kPending, kShowing, kTold } state = State::kPending;
  unsigned long toldAt = 0;
};

// A reader on another thread tells its refusals too.
std::mutex g_toldLock;
std::vector<Told>& Reads() {
  static std::vector<Told> reads;
  return reads;
}

bool Same(const RefusedRead& a, const RefusedRead& b) { return a.name == b.name && a.reason == b.reason; }

// The pending reads, now in the box being shown.
std::vector<RefusedRead> TakePending() {
  const std::lock_guard<std::mutex> hold(g_toldLock);
  std::vector<RefusedRead> taken;
  for (Told& told : Reads()) {
    if (told.state != Told::State::kPending) continue;
    told.state = Told::State::kShowing;
    taken.push_back(told.read);
  }
  return taken;
}

// The box that showed `shown` closed: those reads are told as of the user's presses now.
void MarkTold(const std::vector<RefusedRead>& shown) {
  const std::lock_guard<std::mutex> hold(g_toldLock);
  for (Told& told : Reads()) {
    auto inBox = [&](const RefusedRead& r) { return Same(r, told.read); };
    if (told.state != Told::State::kShowing || std::none_of(shown.begin(), shown.end(), inBox)) continue;
    told.state = Told::State::kTold;
    told.toldAt = UserPressCount();
  }
}

void ShowPending() {
  const std::vector<RefusedRead> shown = TakePending();
  const std::string text = RefusedReadsText(shown);
  if (!text.empty()) MessageBox(GetActiveWindow(), text.c_str(), "TREBIN", MB_OK | MB_ICONEXCLAMATION);
  MarkTold(shown);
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
  const unsigned long presses = UserPressCount();
  const std::lock_guard<std::mutex> hold(g_toldLock);
  std::vector<Told>& reads = Reads();
  std::erase_if(reads, [&](const Told& r) { return r.state == Told::State::kTold && r.toldAt != presses; });
  if (std::any_of(reads.begin(), reads.end(), [&](const Told& r) { return Same(r.read, read); })) return;
  const bool first = std::none_of(reads.begin(), reads.end(), [](const Told& r) {
    return r.state == Told::State::kPending;
  });
  reads.push_back({std::move(read)});
  if (first) PostUiTask(&ShowPending);
}

}  // namespace

void TellRefusedReadsInBoxes() {
  {
    const std::lock_guard<std::mutex> hold(g_toldLock);
    Reads().clear();
  }
  SetRefusedReadListener(&Note);
}

std::string RefusedReadsText(const std::vector<RefusedRead>& reads) {
  if (reads.empty()) return {};
  const bool english = LanguageCode == kLanguageEnglish;
  if (reads.size() == 1) {
    const RefusedRead& read = reads.front();
    if (read.name.ends_with('/')) {
      return (english ? "READ ERROR\n\nThe folder could not be read:\n" : "LESEFEIL\n\nMappen kunne ikke leses:\n") +
             read.name + "\n\n" + FileErrorReason(read.reason);
    }
    const std::string limit = ListReadLimitMessage(read.name, read.reason);
    return limit.empty() ? ReadErrorMessage(read.name, read.reason) : limit;
  }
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
