// Menus: a menu bar's popups, their items and separators. Menu handles are never reused within a run.
// InstallMenuBar hooks the menu bar into the window system: frames load their menu resource through it, the
// bar is drawn in their non-client area, and clicks on it and Alt, F10 and Alt+letter track it.
#pragma once

#include "platform/core/handles.h"
#include "platform/types.h"

constexpr UINT MF_STRING = 0x0000;
constexpr UINT MF_BYCOMMAND = 0x0000;
constexpr UINT MF_POPUP = 0x0010;
constexpr UINT MF_BYPOSITION = 0x0400;
constexpr UINT MF_SEPARATOR = 0x0800;

HMENU CreateMenu();
HMENU CreatePopupMenu();
// MF_STRING with a command id, MF_POPUP with the submenu's handle as `item`, or MF_SEPARATOR.
BOOL AppendMenu(HMENU menu, UINT flags, UINT_PTR item, const char* text);
// Destroys the menu and its submenus.
BOOL DestroyMenu(HMENU menu);
BOOL IsMenu(HMENU menu);
// A menu resource by number (MAKEINTRESOURCE(2), "#2" or "2"); null when it does not exist or is malformed.
HMENU LoadMenu(HINSTANCE instance, const char* name);

int GetMenuItemCount(HMENU menu);
// The command id at a position: -1 (as UINT) for a popup or separator or a bad position.
UINT GetMenuItemID(HMENU menu, int position);
HMENU GetSubMenu(HMENU menu, int position);
// The item's text as written ("&&" and "&" included); MF_BYPOSITION or MF_BYCOMMAND (searching submenus).
// Copies at most size-1 bytes and a NUL; returns the count copied (the length when `buffer` is null).
int GetMenuString(HMENU menu, UINT item, char* buffer, int size, UINT flags);

void InstallMenuBar();
