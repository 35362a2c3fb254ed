// The pH scale over the indicator chart: one label of the numbers 0 to 14 spaced with blanks, standing over
// the chart picture, whose ticks are 30 bitmap pixels apart (pH 14 on the last column of 420).
#pragma once

inline constexpr int kChartBitmapWidth = 420;

// Centre of the tick of `pH` (0-14) on the picture stretched to `width` pixels from `left`.
double PhTickCentre(int pH, int left, int width);
