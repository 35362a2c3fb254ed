#include "shell/tool_globals.h"

std::int32_t FirstStartFlag = 1;
std::string FormulaInfoText;
std::int32_t FormulaInfoOpen = 0;
