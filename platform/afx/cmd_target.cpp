#include "platform/afx/cmd_target.h"

#include "platform/core/messages.h"

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
  static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr, nullptr}};
  static const AFX_MSGMAP map = {nullptr, entries};
  return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT id, int code, void*, AFX_CMDHANDLERINFO* info) {
  const AFX_MSGMAP_ENTRY* entry = AfxFindCommandEntry(GetMessageMap(), id, static_cast<UINT>(code));
  if (!entry) return FALSE;
  if (info) {
    info->pTarget = this;
    info->handler = entry->handler;
    return TRUE;
  }
  entry->handler(this, MAKEWPARAM(static_cast<WORD>(id), static_cast<WORD>(code)), 0, id);
  return TRUE;
}
