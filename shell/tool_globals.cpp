#include "shell/tool_globals.h"

std::int32_t FirstStartFlag = 1;
