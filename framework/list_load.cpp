#include "framework/list_load.h"

#include "chemcore/list_read_limit_messages.h"
#include "framework/dialog_fields.h"

void ShowListReadLimit(const CWnd& dialog, std::string_view fileName, int reason) {
  const std::string message = ListReadLimitMessage(fileName, reason);
  if (!message.empty()) ShowTrebinMessage(dialog, message);
}
