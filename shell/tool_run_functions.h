// The run functions of every tool that the menu and the client form start.
#pragma once

#include "calculators/run_functions.h"
#include "molview/run_functions.h"
#include "plots/function_plot_run.h"
#include "plots/ternary_run_function.h"
#include "ptable/run_functions.h"
#include "reference/chemical_database_run.h"
#include "reference/spectroscopy_run_functions.h"
#include "shell/about_dialog.h"
#include "shell/setup_dialog.h"
#include "solution/electrochemistry_run_functions.h"
#include "solution/equilibria_run_functions.h"
#include "solution/thermochemistry_run_functions.h"

class CWnd;

// A tool's run function: runs its dialog with `parent` and returns the modal result.
using RunFunction = int (*)(CWnd* parent);
