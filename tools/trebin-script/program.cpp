#include "tools/trebin-script/program.h"

#include "shell/application.h"

void RegisterProgram() { RegisterTrebinProgram(); }
