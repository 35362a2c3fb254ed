#include "platform/gdi/text_layout.h"

namespace {

int NextTabStop(const std::vector<int>& stops, int x) {
  for (int stop : stops)
    if (stop > x) return stop;
  const int last = stops.back() > 0 ? stops.back() : 1;
  const int period = stops.size() > 1 ? stops.back() - stops[stops.size() - 2] : last;
  if (period <= 0) return x + 1;
  return last + ((x - last) / period + 1) * period;
}

}  // namespace

int DefaultTabWidth(const FontFace& face) { return 8 * face.AveCharWidth(); }

LineLayout LayoutLine(const FontFace& face, std::string_view text, const std::vector<int>& tabStops, int startX) {
  LineLayout layout;
  layout.glyphs.reserve(text.size());
  int x = 0;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == '\t' && !tabStops.empty()) {
      x = NextTabStop(tabStops, startX + x) - startX;
      continue;
    }
    const FontFace::Glyph& glyph = face.GlyphFor(byte);
    if (!glyph.drawn) continue;
    layout.glyphs.push_back({glyph.index, x + glyph.offset, 0.0});
    x += glyph.advance;
  }
  layout.width = x;
  return layout;
}
