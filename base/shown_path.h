// A path as a message box shows it: a longer one with its middle left out, so that the box stays on the screen.
#pragma once

#include <string>

std::string ShownPath(const std::string& path);
