/*
 * Every window that registers the same name gets the same message id.
 */
#include "framework/private_message.h"

#include "platform/core/message.h"

const UINT PrivateMessageId = RegisterWindowMessage("BLDPrivateMessage");
