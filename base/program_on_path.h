// Finding a program to start by its name, as a shell would, but only in the absolute folders of PATH.
#pragma once

#include <optional>
#include <string>

// The full name of an executable `program` in the first absolute folder of PATH holding one (the usual
// system folders when PATH is unset or empty); none when there is none. An empty entry or "." is skipped: it
// would run whatever program of that name lies in the working folder, which is the data folder.
std::optional<std::string> FindProgramOnPath(const char* program);
