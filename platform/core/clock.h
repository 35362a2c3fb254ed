// Milliseconds since start, for message times and double clicks; tests set their own clock.
#pragma once

#include <functional>

#include "platform/types.h"

DWORD GetTickCount();
// Null restores the real clock.
void SetTickSource(std::function<DWORD()> source);
