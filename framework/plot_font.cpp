/*
 * Builds the plot font with CreateFont: normal weight, no italic, underline or strike-out, default
 * charset.
 */
#include "framework/plot_font.h"

void CreatePlotFont(CFont& font, int height, int escapement) {
  font.CreateFont(height, 0, escapement, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS,
                  CLIP_CHARACTER_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Times New Roman");
}
