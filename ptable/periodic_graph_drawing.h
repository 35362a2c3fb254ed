// Draws a laid-out property graph into a device context: the axes with their labels, the main-group headers
// and separators or the axis caption, and the element symbols.
#pragma once

#include "platform/afx/dc.h"
#include "ptable/periodic_graph_logic.h"

void DrawPeriodicGraphLayout(CDC& dc, const PeriodicGraphLayout& layout, bool mainGroups);
