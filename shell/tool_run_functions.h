// The run functions of every tool that the menu and the client form start.
#pragma once

#include "calculators/run_functions.h"
#include "plots/function_plot_run.h"
#include "ptable/run_functions.h"
#include "shell/about_dialog.h"
#include "shell/setup_dialog.h"
#include "shell/tool_placeholders.h"

class CWnd;

// A tool's run function: runs its dialog with `parent` and returns the modal result.
using RunFunction = int (*)(CWnd* parent);
