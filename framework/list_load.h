// What a dialog says when it filled a list from a file its reader refused (larger than a data file may be, more
// lines than a list may hold, no regular file): a box naming the file and why; the list stays empty.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/afx/wnd.h"

// `reason` is what the list editor's Load returned; nothing is shown for 0 or for no file.
void ShowListReadLimit(const CWnd& dialog, std::string_view fileName, int reason);

// The same for a dialog that reads its files again while open (on activation, on a drop-down, on each run):
// each refusal is said once while the dialog is open. A file refused as it was when last said is not said
// again; once it was read, its next refusal is said again.
class ListReadReports {
 public:
  void Tell(const CWnd& dialog, std::string_view fileName, int reason);
  // The box after the message being handled: from an activation, whose own box would activate again.
  void TellAfterMessage(const CWnd& dialog, std::string_view fileName, int reason);

 private:
  // The box when the refusal is to be said now, remembering it; empty when it is not.
  std::string NewMessage(std::string_view fileName, int reason);

  std::map<std::string, int, std::less<>> said_;
};
