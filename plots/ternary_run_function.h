// The ternary plot's entry point: the menu command and the client form's button run it with their window.
#pragma once

class CWnd;

int RunTernaryPlotDialog(CWnd* parent);
