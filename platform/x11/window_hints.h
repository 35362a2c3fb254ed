// What the window manager is told about a top-level X window: title, kind, owner, size and position, icon.
#pragma once

#include <string_view>
#include <vector>

#include "platform/types.h"
#include "platform/x11/window_role.h"
#include "platform/x11/x11_connection.h"

// `title` is Windows-1252: _NET_WM_NAME in UTF-8, WM_NAME in Latin-1.
void SetWindowTitle(const X11Connection& connection, XWindow window, std::string_view title);
// Position (given by the program) and, for a fixed-size window, minimum = maximum = its size.
void SetSizeHints(const X11Connection& connection, XWindow window, const RECT& screen_rect, bool fixed_size);
// Protocols, class, type, decorations, stacking and the owner's window (0: none) of a managed window.
void SetManagedWindowHints(const X11Connection& connection, XWindow window, const WindowRole& role, DWORD style,
                           XWindow transient_for);
void SetWindowIcon(const X11Connection& connection, XWindow window, const std::vector<unsigned long>& icon);
