// Opening a document or address with the desktop's chosen program (xdg-open).
#pragma once

#include <string>
#include <string_view>

// Starts `xdg-open TARGET` with TARGET as one argument (no shell), without waiting for it; it is reaped when
// it ends. False with `error` set when it cannot be started, or when TARGET is empty or would read as an option.
bool ShellOpen(std::string_view target, std::string* error = nullptr);
