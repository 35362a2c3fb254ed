#include "ptable/selected_element.h"

std::int32_t SelectedElement = 0;
