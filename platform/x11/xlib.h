// Xlib for the X11 backend. Xlib names its window id type `Window` and its regions `Region`, which are the core's
// window record and our region class; inside the backend they are XWindow and XRegion. Include this header
// after every platform header: its macros (None, True, Bool...) would disturb them.
#pragma once

#define Window XWindow
#define Region XRegion
#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <X11/keysym.h>
#undef Region
#undef Window
// A query class of XQueryBestSize (unused) that would hide the core's cursor shapes.
#undef CursorShape
