// The function plot's two choice lists: fit models (ten items) and interpolations (two), and how an item
// maps to the code of settings line 65.
#pragma once

#include <span>
#include <string>

inline constexpr int kFitListItems = 10;
inline constexpr int kInterpolationListItems = 2;

// Norwegian for language 47, else English.
std::span<const char* const> FitListTexts(int languageCode);
std::span<const char* const> InterpolationListTexts(int languageCode);

// Item 0 is best fit (1), item 1 no fit (2), item k the model k + 2.
int FitCodeOfItem(int item);
// The fit-list item of a code, -1 when the code is no fit-list choice.
int FitItemOfCode(int code);
// 1001 polyline, 1002 spline.
int InterpolationCodeOfItem(int item);
// The interpolation-list item of a code, -1 when the code is no interpolation.
int InterpolationItemOfCode(int code);
