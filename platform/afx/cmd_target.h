// CCmdTarget: an object with a message map that commands are routed to.
#pragma once

#include "platform/afx/message_map.h"

struct AFX_CMDHANDLERINFO {
  CCmdTarget* pTarget = nullptr;
  AfxHandler handler = nullptr;
};

class CCmdTarget {
 public:
  CCmdTarget() = default;
  virtual ~CCmdTarget() = default;
  CCmdTarget(const CCmdTarget&) = delete;
  CCmdTarget& operator=(const CCmdTarget&) = delete;

  // Looks for a WM_COMMAND entry (code, id) in this object's map and its bases, derived first. With `info`, only
  // reports the handler found; else calls it. TRUE when one was found.
  virtual BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* info);

 protected:
  static const AFX_MSGMAP* GetThisMessageMap();
  virtual const AFX_MSGMAP* GetMessageMap() const;
};
