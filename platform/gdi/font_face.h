// A font realised at a pixel size: the cairo face found through fontconfig, its metrics and one glyph per
// Windows-1252 byte. Realised fonts are shared and kept for the run.
#pragma once

#include <cairo.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/gdi/logfont.h"

// A face that came in one size: every request gets this cell, whatever height it asks.
struct OneSizeCell {
  double emPixels = 0;  // the size drawn; 0: sized so that `advance` is the face's own advance
  int advance = 0;      // every character's advance; 0: the face's own
  int ascent = 0;
  int descent = 0;
};

// How a requested face name is drawn.
struct FaceMapping {
  std::string family;  // the fontconfig family asked for
  double heightScale;  // applied to the requested height
  OneSizeCell oneSize{};
  double blankWidth = 0;  // the blank's advance as a fraction of the requested character height; 0: the face's own
};
FaceMapping MapFaceName(std::string_view faceName);

class FontFace {
 public:
  struct Glyph {
    unsigned long index = 0;
    int advance = 0;
    double offset = 0;   // where the outline starts within the advance
    bool drawn = false;  // control characters have no glyph
  };

  // Null with `error` set when fontconfig finds no usable font at all.
  static std::shared_ptr<const FontFace> Realize(const LOGFONT& logFont, std::string* error);

  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  cairo_font_face_t* CairoFace() const { return face_; }
  const cairo_font_options_t* Options() const { return options_; }
  double PixelSize() const { return pixelSize_; }
  // The family fontconfig delivered, e.g. "Liberation Sans".
  const std::string& Family() const { return family_; }

  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }
  int Height() const { return ascent_ + descent_; }
  int InternalLeading() const { return internalLeading_; }
  int AveCharWidth() const { return aveCharWidth_; }
  int MaxCharWidth() const { return maxCharWidth_; }
  bool FixedPitch() const { return fixedPitch_; }
  int UnderlineOffset() const;  // below the baseline
  int LineThickness() const;

  const Glyph& GlyphFor(unsigned char byte) const { return glyphs_[byte]; }

 private:
  FontFace() = default;
  void SetAdvances(const FaceMapping& mapping, double requestedHeight);

  cairo_font_face_t* face_ = nullptr;
  cairo_font_options_t* options_ = nullptr;
  double pixelSize_ = 0;
  std::string family_;
  int ascent_ = 0;
  int descent_ = 0;
  int internalLeading_ = 0;
  int aveCharWidth_ = 0;
  int maxCharWidth_ = 0;
  bool fixedPitch_ = false;
  std::array<Glyph, 256> glyphs_{};
};
