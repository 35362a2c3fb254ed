// The thread's one queue: posted messages and raw input in arrival order, the quit request, and the pending
// synthetic move. Internal to the core; message.h is the public side.
#pragma once

#include "platform/core/input.h"
#include "platform/core/message.h"

void QueueRawInput(const RawInput& raw);
// A real move makes a pending synthetic one needless.
void CancelSyntheticMove();
void ResetMessageQueue();
// Messages sent while a message is being dispatched know it: GetMessageTime, GetMessagePos, GetKeyState.
const MSG& CurrentMessage();
