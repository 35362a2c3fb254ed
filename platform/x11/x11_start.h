// Putting the program on the X display.
#pragma once

#include <string>

class X11Backend;

// Opens the display DISPLAY names and makes it the window system's backend; call before any window exists.
// False with `error` set to a message for the user (no display, or one that cannot be opened or used).
bool StartX11Backend(std::string* error);
// Closes the display: the window system is headless again. Call once every window is gone.
void StopX11Backend();
// The backend started, or null.
X11Backend* RunningX11Backend();
