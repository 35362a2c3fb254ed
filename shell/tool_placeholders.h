// Run functions of the tools that are not built yet. Each runs a stand-in dialog of the tool's own template
// with the given parent and returns the modal result (-1 after message 4001 when it cannot be created).
#pragma once

class CWnd;

// Solution chemistry, electrochemistry and thermochemistry.

// Reference databases, safety data and spectroscopy.

// Plotting and visualisation. While FirstStartFlag is set the function plot ends before it is shown and
// clears the flag.
int RunFuncPlotDialog(CWnd* parent);
