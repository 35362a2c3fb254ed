// Physical-state tag at the end of a species name, such as NaCl(aq).
#pragma once

#include <string>

// Removes the blanks of species; when it has at least 4 characters and ends with "(s)", "(l)", "(g)" or
// "(aq)" (lower case), moves that tag into phase and returns 0. Otherwise phase is empty and the result 1.
int SplitPhaseSuffix(std::string& species, std::string& phase);
