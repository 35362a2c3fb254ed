#include "framework/list_load.h"

#include "chemcore/list_read_limit_messages.h"
#include "framework/dialog_fields.h"
#include "platform/core/api.h"
#include "platform/dialogs/message_box.h"

void ShowListReadLimit(const CWnd& dialog, std::string_view fileName, int reason) {
  ShowTrebinMessage(dialog, ListReadLimitMessage(fileName, reason));
}

std::string ListReadReports::NewMessage(std::string_view fileName, int reason) {
  std::string message = ListReadLimitMessage(fileName, reason);
  if (message.empty()) {
    if (const auto said = said_.find(fileName); said != said_.end()) said_.erase(said);
    return message;
  }
  const auto [said, added] = said_.try_emplace(std::string(fileName), reason);
  if (!added && said->second == reason) return {};
  said->second = reason;
  return message;
}

void ListReadReports::Tell(const CWnd& dialog, std::string_view fileName, int reason) {
  ShowTrebinMessage(dialog, NewMessage(fileName, reason));
}

void ListReadReports::TellAfterMessage(const CWnd& dialog, std::string_view fileName, int reason) {
  const std::string message = NewMessage(fileName, reason);
  if (message.empty()) return;
  HWND owner = dialog.m_hWnd;
  PostUiTask([owner, message] {
    if (IsWindow(owner)) MessageBox(owner, message.c_str(), "TREBIN", MB_OK);
  });
}
