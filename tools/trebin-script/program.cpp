#include "tools/trebin-script/program.h"

#include "platform/driver/app_entry.h"

void RegisterProgram() {}
