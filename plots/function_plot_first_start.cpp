#include "plots/function_plot_first_start.h"

std::int32_t FirstStartFlag = 1;
