// What the dialog code hands to other parts of the platform: the form view's creation and keyboard functions
// and the test driver's view of dialogs, buttons and message boxes. Installed before main by the dialog code.
#pragma once

void InstallDialogHooks();
