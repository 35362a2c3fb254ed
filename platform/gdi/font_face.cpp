#include "platform/gdi/font_face.h"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "base/cp1252.h"
#include "platform/gdi/gdi_constants.h"

// Fontconfig keeps part of its parsed configuration unreachable for the rest of the run: not ours to report. The leak
// checker, in the builds that have one, ignores what fontconfig allocates while it starts.
extern "C" void __lsan_disable() __attribute__((weak));
extern "C" void __lsan_enable() __attribute__((weak));

namespace {

class FontconfigLeaksIgnored {
 public:
  FontconfigLeaksIgnored() {
    if (__lsan_disable) __lsan_disable();
  }
  ~FontconfigLeaksIgnored() {
    if (__lsan_enable) __lsan_enable();
  }
  FontconfigLeaksIgnored(const FontconfigLeaksIgnored&) = delete;
  FontconfigLeaksIgnored& operator=(const FontconfigLeaksIgnored&) = delete;
};

bool FontconfigReady() {
  const FontconfigLeaksIgnored ignored;
  return FcInit();
}

constexpr int kDefaultCellHeight = 16;
constexpr const char* kDefaultFamily = "Liberation Sans";

struct FaceRule {
  const char* name;
  const char* family;
  double heightScale;
  OneSizeCell oneSize;
  double blankWidth;
};

// "Helv" was a narrow face: drawn at 90 % so texts fit the controls they were laid out for. Its texts align
// columns and headers with runs of blanks, laid out for a blank of 4 px at the 11-px height of "Helv" 8
// (4/7 of its dialog base unit).
// "Fixedsys" was one raster size: an 8 x 15 cell with 8-pixel advances, whatever height is asked.
// "System", the DC default, was a proportional bold raster face: 13-px characters in a 16-px cell.
constexpr FaceRule kFaceRules[] = {
    {"Helv", "Liberation Sans", 0.9, {}, 4.0 / 11.0},
    {"Fixedsys", "Liberation Mono", 1.0, {0, 8, 12, 3}, 0},
    {"Times New Roman", "Liberation Serif", 1.0, {}, 0},
    {"System", "Liberation Sans", 1.0, {13, 0, 13, 3}, 0},
};

struct ResolvedFamily {
  cairo_font_face_t* face = nullptr;
  std::string family;
};

std::string PatternFamily(FcPattern* pattern) {
  FcChar8* family = nullptr;
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) != FcResultMatch || !family) return {};
  return reinterpret_cast<const char*>(family);
}

// Fontconfig lookups are cached for the run; the faces stay alive with the cache.
const ResolvedFamily* ResolveFamily(const std::string& family, bool bold, bool italic, std::string* error) {
  static auto* cache = new std::map<std::tuple<std::string, bool, bool>, ResolvedFamily>;
  const auto key = std::make_tuple(family, bold, italic);
  if (auto it = cache->find(key); it != cache->end()) return &it->second;

  if (!FontconfigReady()) {
    if (error) *error = "fontconfig cannot be initialised";
    return nullptr;
  }
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  FcPatternDestroy(pattern);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match, FC_FILE, 0, &file) != FcResultMatch) {
    if (match) FcPatternDestroy(match);
    if (error) *error = "no font file found for \"" + family + "\"";
    return nullptr;
  }
  ResolvedFamily resolved{cairo_ft_font_face_create_for_pattern(match), PatternFamily(match)};
  FcPatternDestroy(match);
  if (cairo_font_face_status(resolved.face) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(resolved.face);
    if (error) *error = "cannot load the font of \"" + family + "\"";
    return nullptr;
  }
  return &cache->emplace(key, std::move(resolved)).first->second;
}

cairo_font_options_t* TextOptions(cairo_hint_metrics_t metrics) {
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, metrics);
  return options;
}

cairo_scaled_font_t* ScaledFont(cairo_font_face_t* face, double size, const cairo_font_options_t* options) {
  cairo_matrix_t fontMatrix, identity;
  cairo_matrix_init_scale(&fontMatrix, size, size);
  cairo_matrix_init_identity(&identity);
  return cairo_scaled_font_create(face, &fontMatrix, &identity, options);
}

// Ascent plus descent of the face at size 1, unhinted: turns a cell height into a font size.
double UnitCellHeight(cairo_font_face_t* face) {
  cairo_font_options_t* options = TextOptions(CAIRO_HINT_METRICS_OFF);
  cairo_scaled_font_t* unit = ScaledFont(face, 1.0, options);
  cairo_font_extents_t extents;
  cairo_scaled_font_extents(unit, &extents);
  cairo_scaled_font_destroy(unit);
  cairo_font_options_destroy(options);
  return extents.ascent + extents.descent > 0 ? extents.ascent + extents.descent : 1.0;
}

// Advance of "0" at size 1, unhinted: turns a fixed advance into a font size.
double UnitAdvance(cairo_font_face_t* face) {
  cairo_font_options_t* options = TextOptions(CAIRO_HINT_METRICS_OFF);
  cairo_scaled_font_t* unit = ScaledFont(face, 1.0, options);
  cairo_text_extents_t extents;
  cairo_scaled_font_text_extents(unit, "0", &extents);
  cairo_scaled_font_destroy(unit);
  cairo_font_options_destroy(options);
  return extents.x_advance > 0 ? extents.x_advance : 1.0;
}

std::string FaceNameOf(const LOGFONT& logFont) {
  const char* end = std::find(logFont.lfFaceName, logFont.lfFaceName + sizeof logFont.lfFaceName, '\0');
  return std::string(logFont.lfFaceName, end);
}

}  // namespace

FaceMapping MapFaceName(std::string_view faceName) {
  for (const FaceRule& rule : kFaceRules)
    if (EqualsIgnoreCase1252(faceName, rule.name)) return {rule.family, rule.heightScale, rule.oneSize, rule.blankWidth};
  return {kDefaultFamily, 1.0, {}, 0};
}

std::shared_ptr<const FontFace> FontFace::Realize(const LOGFONT& logFont, std::string* error) {
  const FaceMapping mapping = MapFaceName(FaceNameOf(logFont));
  const bool bold = logFont.lfWeight >= FW_SEMIBOLD;
  const bool italic = logFont.lfItalic != 0;
  const ResolvedFamily* resolved = ResolveFamily(mapping.family, bold, italic, error);
  if (!resolved) return nullptr;

  const OneSizeCell& cell = mapping.oneSize;
  const bool oneSize = cell.ascent > 0;
  double requested = 0;  // the character height asked for
  if (logFont.lfHeight < 0)
    requested = -static_cast<double>(logFont.lfHeight);
  else
    requested = (logFont.lfHeight > 0 ? logFont.lfHeight : kDefaultCellHeight) / UnitCellHeight(resolved->face);
  double size = requested * mapping.heightScale;
  if (oneSize) size = cell.emPixels > 0 ? cell.emPixels : cell.advance / UnitAdvance(resolved->face);
  size = std::max(size, 1.0);

  // Keyed by what decides the metrics: the face, its size, a one-size cell and a blank set from the height.
  static auto* realized =
      new std::map<std::tuple<cairo_font_face_t*, long, int, long>, std::shared_ptr<const FontFace>>;
  const long blankKey = mapping.blankWidth > 0 ? std::lround(requested * 64) : 0;
  const auto key = std::make_tuple(resolved->face, std::lround(size * 64), cell.ascent, blankKey);
  if (auto it = realized->find(key); it != realized->end()) return it->second;

  std::shared_ptr<FontFace> font(new FontFace);
  font->face_ = cairo_font_face_reference(resolved->face);
  font->options_ = TextOptions(CAIRO_HINT_METRICS_ON);
  font->pixelSize_ = size;
  font->family_ = resolved->family;

  if (oneSize) {
    font->ascent_ = cell.ascent;
    font->descent_ = cell.descent;
  } else {
    // The cell from unhinted extents, rounded as a whole, so a positive height gives exactly that cell.
    cairo_font_options_t* unhinted = TextOptions(CAIRO_HINT_METRICS_OFF);
    cairo_scaled_font_t* exact = ScaledFont(font->face_, size, unhinted);
    cairo_font_extents_t extents;
    cairo_scaled_font_extents(exact, &extents);
    cairo_scaled_font_destroy(exact);
    cairo_font_options_destroy(unhinted);
    font->ascent_ = static_cast<int>(std::lround(extents.ascent));
    font->descent_ = static_cast<int>(std::lround(extents.ascent + extents.descent)) - font->ascent_;
  }
  font->internalLeading_ = std::max(0, font->Height() - static_cast<int>(std::lround(size)));

  cairo_scaled_font_t* scaled = ScaledFont(font->face_, size, font->options_);
  for (int byte = 0x20; byte < 0x100; ++byte) {
    const char32_t cp = Cp1252ToCodePoint(static_cast<unsigned char>(byte));
    if (cp == 0x7F || (cp >= 0x80 && cp < 0xA0)) continue;
    const std::string utf8 = Cp1252ToUtf8(std::string(1, static_cast<char>(byte)));
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(scaled, 0, 0, utf8.data(), static_cast<int>(utf8.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS &&
        count == 1) {
      cairo_text_extents_t glyphExtents;
      cairo_scaled_font_glyph_extents(scaled, glyphs, 1, &glyphExtents);
      font->glyphs_[byte] = {glyphs[0].index, static_cast<int>(std::lround(glyphExtents.x_advance)), 0, true};
    }
    cairo_glyph_free(glyphs);
  }
  cairo_scaled_font_destroy(scaled);
  font->SetAdvances(mapping, requested);

  font->aveCharWidth_ = font->glyphs_['x'].advance;
  for (const Glyph& g : font->glyphs_) font->maxCharWidth_ = std::max(font->maxCharWidth_, g.advance);
  font->fixedPitch_ = font->glyphs_['i'].advance == font->glyphs_['W'].advance;
  realized->emplace(key, font);
  return font;
}

// Fixed advances replace the face's own; the outline is centred in the new advance.
void FontFace::SetAdvances(const FaceMapping& mapping, double requestedHeight) {
  auto set = [](Glyph& glyph, int advance) {
    if (!glyph.drawn || advance <= 0) return;
    glyph.offset = (advance - glyph.advance) / 2.0;
    glyph.advance = advance;
  };
  if (mapping.oneSize.advance > 0)
    for (Glyph& glyph : glyphs_) set(glyph, mapping.oneSize.advance);
  if (mapping.blankWidth > 0) set(glyphs_[' '], static_cast<int>(std::lround(requestedHeight * mapping.blankWidth)));
}

FontFace::~FontFace() {
  cairo_font_options_destroy(options_);
  cairo_font_face_destroy(face_);
}

int FontFace::UnderlineOffset() const { return std::max(1, static_cast<int>(std::lround(pixelSize_ * 0.1))); }

int FontFace::LineThickness() const { return std::max(1, static_cast<int>(std::lround(pixelSize_ / 15.0))); }
