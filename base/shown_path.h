// A path as a message box shows it: a longer one with its middle left out, so that the box stays on the screen.
#pragma once

#include <string>

std::string ShownPath(const std::string& path);

// A path as the file system names it (UTF-8) shown so: in the program's Windows-1252, letters and all.
std::string ShownFileSystemPath(const std::string& path);
