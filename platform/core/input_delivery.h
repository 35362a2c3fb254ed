// Where input went: a hook told of each message an event becomes when a loop takes the event, so the test
// driver can check that its clicks and keys reached a window. UI thread only.
#pragma once

#include <functional>

#include "platform/core/message.h"

// Null for none.
void SetInputDeliveryHook(std::function<void(const MSG&)> hook);
