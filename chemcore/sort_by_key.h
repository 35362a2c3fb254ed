// Quicksort of float or double keys that carries an index array along.
#pragma once

#include <span>

// Sorts keys[first..last] (both included) ascending and makes every exchange in indexes too, so indexes
// filled with 0, 1, 2, ... tell where each key came from. Not stable. A NaN counts as less than any other
// key it is compared with: the other keys end in ascending order. Bounds outside the arrays are narrowed
// to them; last < first does nothing.
void SortByKey(std::span<float> keys, std::span<int> indexes, int first, int last);
void SortByKey(std::span<double> keys, std::span<int> indexes, int first, int last);
