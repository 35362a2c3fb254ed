// How frames reach the X server: through memory shared with it when the display is on this machine and offers
// that (MIT-SHM), or always through the connection.
#pragma once

enum class X11Presentation { kSharedWhenLocal, kConnectionOnly };
