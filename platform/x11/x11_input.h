// X pointer and key events as the window system's injected input. UI thread.
#pragma once

#include "platform/types.h"
#include "platform/x11/xlib.h"

// `origin`: the top-left of the event's window on the window system's screen.
void InjectPointerEvent(const XEvent& event, POINT origin);
void InjectKeyEvent(XKeyEvent& event);
