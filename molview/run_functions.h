// The molecule viewer's run function, called by the menu and the client form.
#pragma once

class CWnd;

// Runs "MOLVIEW" modally with `parent`; -1 after message 4001 when it cannot be created.
int RunMolViewDialog(CWnd* parent);
