// The application's menu commands: the same items under three menus (Norwegian with the chemical database,
// Norwegian without it, English), each starting one tool or ending the program.
#pragma once

#include "platform/types.h"
#include "shell/tool_run_functions.h"

inline constexpr UINT kFirstMenuCommand = 4000;
inline constexpr UINT kLastMenuCommand = 4057;

// What command `id` calls with the active window; null for ids that are no menu command.
RunFunction MenuCommandFunction(UINT id);

// Destroys `window` (the main frame ends the program). Returns 0.
int CloseActiveWindow(CWnd* window);
