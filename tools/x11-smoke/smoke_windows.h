// The smoke program's windows: a main window with a button that opens a modal dialog holding an edit line.
#pragma once

#include "platform/types.h"

constexpr const char* kSmokeFrameTitle = "TREBIN smoke";
constexpr const char* kSmokeDialogTitle = "Smoke dialog";

void RegisterSmokeClasses();
HWND CreateSmokeFrame();
