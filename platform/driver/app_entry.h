// The program that the test driver and trebin-script run. The program registers its entry (constructing its
// application object and calling AfxWinMain); until it does, an empty "TREBIN" frame stands in.
#pragma once

using AppEntry = int (*)();

void SetAppEntry(AppEntry entry);
AppEntry GetAppEntry();

// A frame window with the main window's caption and style and no contents; the loop ends when it is closed.
int RunEmptyFrameApp();
