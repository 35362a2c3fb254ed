#include "framework/dialog_life.h"

#include "framework/resource_message.h"
#include "platform/dialogs/message_box.h"

void ReportDialogNotCreated(const char* template_name) {
  ShowResourceMessage(GetActiveWindow(), kCannotCreateDialogBox, template_name, MB_ICONHAND);
}
