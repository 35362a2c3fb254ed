#include "framework/list_load.h"

#include "chemcore/list_read_limit_messages.h"
#include "framework/dialog_fields.h"
#include "platform/core/api.h"
#include "platform/dialogs/message_box.h"

void ShowListReadLimit(const CWnd& dialog, std::string_view fileName, int reason) {
  const std::string message = ListReadLimitMessage(fileName, reason);
  if (!message.empty()) ShowTrebinMessage(dialog, message);
}

bool ListReadReports::IsNew(std::string_view fileName, int reason) {
  if (ListReadLimitMessage(fileName, reason).empty()) {
    if (const auto said = said_.find(fileName); said != said_.end()) said_.erase(said);
    return false;
  }
  const auto [said, added] = said_.try_emplace(std::string(fileName), reason);
  if (!added && said->second == reason) return false;
  said->second = reason;
  return true;
}

void ListReadReports::Tell(const CWnd& dialog, std::string_view fileName, int reason) {
  if (IsNew(fileName, reason)) ShowListReadLimit(dialog, fileName, reason);
}

void ListReadReports::TellAfterMessage(const CWnd& dialog, std::string_view fileName, int reason) {
  if (!IsNew(fileName, reason)) return;
  HWND owner = dialog.m_hWnd;
  const std::string message = ListReadLimitMessage(fileName, reason);
  PostUiTask([owner, message] {
    if (IsWindow(owner)) MessageBox(owner, message.c_str(), "TREBIN", MB_OK);
  });
}
