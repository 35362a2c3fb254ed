// Result tables end each row with a blank and a line feed; a multi-line field needs CR LF, so the character
// before each line feed (except at the very start) becomes a carriage return.
#pragma once

#include <string>

std::string BreakTableRows(std::string table);
