// One drawing function per bitmap; each draws the whole canvas at its final pixel size.
#pragma once

#include "tools/bitmap_gen/canvas.h"

// Feature button faces of the main form (tools_faces.cpp, chemistry_faces.cpp).
void DrawPeriodicTableFace(Canvas& canvas);
void DrawDatabaseFace(Canvas& canvas);
void DrawBalanceFace(Canvas& canvas);
void DrawMolarMassFace(Canvas& canvas);
void DrawThermochemistryFace(Canvas& canvas);
void DrawSolubilityProductFace(Canvas& canvas);
void DrawAcidBaseFace(Canvas& canvas);
void DrawDictionaryFace(Canvas& canvas);
void DrawElectrochemistryFace(Canvas& canvas);
void DrawSpectroscopyFace(Canvas& canvas);
void DrawCurveFitFace(Canvas& canvas);
void DrawMoleculeViewerFace(Canvas& canvas);
void DrawConversionFace(Canvas& canvas);
void DrawGasEquationFace(Canvas& canvas);
void DrawTernaryPlotFace(Canvas& canvas);
void DrawCalculatorFace(Canvas& canvas);
void DrawQualitativeAnalysisFace(Canvas& canvas);

// Logo and window icons (logo.cpp).
void DrawLogo(Canvas& canvas);
void DrawIcon(Canvas& canvas);

// Letters drawn as pictures (symbols.cpp).
void DrawDeltaSign(Canvas& canvas);
void DrawMuSign(Canvas& canvas);

// Small tool buttons and decorations (toolbar_faces.cpp).
void DrawPrinterFace(Canvas& canvas);
void DrawOpenFolderFace(Canvas& canvas);
void DrawTernaryDecoration(Canvas& canvas);

// Pictures that carry data (indicator_chart.cpp, solubility_table.cpp, flame_test.cpp).
void DrawIndicatorChart(Canvas& canvas);
void DrawSolubilityTable(Canvas& canvas);
void DrawFlameTest(Canvas& canvas);
