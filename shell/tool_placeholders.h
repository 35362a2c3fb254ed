// Run functions of the tools that are not built yet. Each runs a stand-in dialog of the tool's own template
// with the given parent and returns the modal result (-1 after message 4001 when it cannot be created).
#pragma once

class CWnd;

// Solution chemistry, electrochemistry and thermochemistry.
int RunThermochemistryDialog(CWnd* parent);
int RunElectrochemistryDialog(CWnd* parent);
int RunSolubilityProductDialog(CWnd* parent);
int RunWeakAcidBaseDialog(CWnd* parent);

// Reference databases, safety data and spectroscopy.
int RunChemicalDatabaseDialog(CWnd* parent);
int RunSpectroscopyDialog(CWnd* parent);
int RunDictionaryDialog(CWnd* parent);
int RunQualitativeAnalysisDialog(CWnd* parent);

// Plotting and visualisation.
int RunMolViewDialog(CWnd* parent);
int RunTernaryPlotDialog(CWnd* parent);
