// Putting the program on the X display.
#pragma once

#include <string>

#include "platform/x11/x11_presentation.h"

class X11Backend;

// Opens the display DISPLAY names and makes it the window system's backend; call before any window exists.
// False with `error` set to a message for the user (no display, or one that cannot be opened or used).
// `presentation` chooses how frames reach the server (tests force the connection alone).
bool StartX11Backend(std::string* error, X11Presentation presentation = X11Presentation::kSharedWhenLocal);
// Closes the display: the window system is headless again. Call once every window is gone.
void StopX11Backend();
// The backend started, or null.
X11Backend* RunningX11Backend();
