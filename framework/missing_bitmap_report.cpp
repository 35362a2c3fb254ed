/*
 * Reports each missing bitmap name once per run: the name is recorded before its box is posted, so
 * repeats meanwhile stay silent.
 */
#include "framework/missing_bitmap_report.h"

#include <set>
#include <string>

#include "framework/resource_message.h"
#include "platform/core/api.h"
#include "platform/dialogs/message_box.h"

void ReportMissingBitmap(std::string_view bitmap_name) {
  static std::set<std::string, std::less<>> reported;
  if (reported.contains(bitmap_name)) return;
  std::string name(bitmap_name);
  reported.insert(name);
  PostUiTask([name] { ShowResourceMessage(GetActiveWindow(), kCannotLoadBitmap, name.c_str(), MB_ICONINFORMATION); });
}
