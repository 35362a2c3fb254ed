// Plain text of one line of the scrambled element data files (unstable isotopes, decay paths).
#pragma once

#include <string>

// line is a line as read from the file, with or without its LF or CR LF; lineParity is 1 for the file's
// 1st, 3rd, 5th ... line and 0 for the others. Ends the text where the line break was and turns the bytes
// before it into the plain text, in place. Returns 0.
int DescrambleDataLine(std::string& line, int lineParity);
