// The hazard pictures of the HTML data sheets: an orange square with a black symbol and the code below it
// (64 x 75), and the first-aid cross (70 x 70). Drawn with cairo without anti-aliasing, so that every pixel
// is one of four palette colours, and written as GIF with giflib.
#include <cairo.h>
#include <gif_lib.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Rgb {
  unsigned char r, g, b;
};
const Rgb kPalette[] = {{255, 255, 255}, {0, 0, 0}, {247, 148, 29}, {220, 20, 30}};

void Colour(cairo_t* cr, int index) {
  const Rgb& c = kPalette[index];
  cairo_set_source_rgb(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0);
}

// Shapes in a 64 x 64 square.
void Skull(cairo_t* cr) {
  Colour(cr, 1);
  cairo_set_line_width(cr, 6);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 14, 38); cairo_line_to(cr, 50, 56);
  cairo_move_to(cr, 50, 38); cairo_line_to(cr, 14, 56);
  cairo_stroke(cr);
  cairo_arc(cr, 32, 24, 13, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_rectangle(cr, 25, 30, 14, 11);
  cairo_fill(cr);
  Colour(cr, 2);
  cairo_arc(cr, 27, 23, 3.5, 0, 2 * M_PI);
  cairo_arc(cr, 37, 23, 3.5, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Cross(cairo_t* cr) {
  Colour(cr, 1);
  cairo_set_line_width(cr, 9);
  cairo_move_to(cr, 14, 14); cairo_line_to(cr, 50, 50);
  cairo_move_to(cr, 50, 14); cairo_line_to(cr, 14, 50);
  cairo_stroke(cr);
}

void Corrosive(cairo_t* cr) {
  Colour(cr, 1);
  cairo_set_line_width(cr, 3);
  cairo_rectangle(cr, 10, 8, 8, 18);  // two tubes, pouring
  cairo_rectangle(cr, 40, 8, 8, 18);
  cairo_stroke(cr);
  for (double x : {16.0, 22.0, 44.0, 50.0}) {
    cairo_arc(cr, x, 32, 2.5, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 6, 44, 22, 8);  // a bar with a bite taken out
  cairo_fill(cr);
  cairo_rectangle(cr, 36, 44, 22, 12);  // a hand
  cairo_fill(cr);
  Colour(cr, 2);
  cairo_arc(cr, 17, 44, 5, 0, 2 * M_PI);
  cairo_fill(cr);
}

void Explosion(cairo_t* cr) {
  Colour(cr, 1);
  cairo_arc(cr, 32, 40, 11, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_line_width(cr, 3);
  for (int k = 0; k < 10; ++k) {
    const double a = M_PI * (1.1 + 0.08 * k);
    cairo_move_to(cr, 32 + 14 * std::cos(a), 40 + 14 * std::sin(a) * 1.4);
    cairo_line_to(cr, 32 + 26 * std::cos(a), 40 + 26 * std::sin(a) * 1.2);
  }
  cairo_stroke(cr);
}

void FlameShape(cairo_t* cr, double x, double base, double height) {
  cairo_move_to(cr, x - 12, base);
  cairo_curve_to(cr, x - 16, base - height * 0.5, x - 2, base - height * 0.6, x - 4, base - height);
  cairo_curve_to(cr, x + 8, base - height * 0.7, x + 16, base - height * 0.4, x + 12, base);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void Flame(cairo_t* cr) {
  Colour(cr, 1);
  FlameShape(cr, 32, 50, 40);
  cairo_rectangle(cr, 12, 52, 40, 4);
  cairo_fill(cr);
}

void FlameOverCircle(cairo_t* cr) {
  Colour(cr, 1);
  FlameShape(cr, 32, 36, 28);
  cairo_set_line_width(cr, 5);
  cairo_arc(cr, 32, 45, 10, 0, 2 * M_PI);
  cairo_stroke(cr);
}

void Environment(cairo_t* cr) {
  Colour(cr, 1);
  cairo_set_line_width(cr, 3);
  cairo_move_to(cr, 18, 46); cairo_line_to(cr, 18, 12);  // a bare tree
  cairo_move_to(cr, 18, 24); cairo_line_to(cr, 8, 14);
  cairo_move_to(cr, 18, 20); cairo_line_to(cr, 28, 10);
  cairo_move_to(cr, 18, 32); cairo_line_to(cr, 28, 26);
  cairo_move_to(cr, 6, 46); cairo_line_to(cr, 58, 46);
  cairo_stroke(cr);
  cairo_save(cr);  // a fish on its back
  cairo_translate(cr, 40, 54);
  cairo_scale(cr, 1.0, 0.45);
  cairo_arc(cr, 0, 0, 11, 0, 2 * M_PI);
  cairo_restore(cr);
  cairo_fill(cr);
  cairo_move_to(cr, 50, 54); cairo_line_to(cr, 58, 49); cairo_line_to(cr, 58, 59);
  cairo_close_path(cr);
  cairo_fill(cr);
}

struct Picture {
  const char* file;
  const char* code;
  std::function<void(cairo_t*)> draw;
};

bool WriteGif(const std::string& path, cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* pixels = cairo_image_surface_get_data(surface);
  int error = 0;
  GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
  if (!gif) return false;
  GifColorType colours[4];
  for (int i = 0; i < 4; ++i) colours[i] = {kPalette[i].r, kPalette[i].g, kPalette[i].b};
  ColorMapObject* map = GifMakeMapObject(4, colours);
  bool ok = EGifPutScreenDesc(gif, width, height, 2, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> row(static_cast<std::size_t>(width));
  for (int y = 0; ok && y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const unsigned char* p = pixels + y * stride + 4 * x;  // B, G, R, A
      int best = 0, bestDistance = 1 << 30;
      for (int i = 0; i < 4; ++i) {
        const int dr = p[2] - kPalette[i].r, dg = p[1] - kPalette[i].g, db = p[0] - kPalette[i].b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) best = i, bestDistance = distance;
      }
      row[static_cast<std::size_t>(x)] = static_cast<GifPixelType>(best);
    }
    ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
  }
  GifFreeMapObject(map);
  return EGifCloseFile(gif, &error) == GIF_OK && ok;
}

cairo_t* Begin(cairo_surface_t* surface) {
  cairo_t* cr = cairo_create(surface);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_NONE);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
  Colour(cr, 0);
  cairo_paint(cr);
  return cr;
}

bool DrawHazard(const std::string& folder, const Picture& picture) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 75);
  cairo_t* cr = Begin(surface);
  Colour(cr, 2);
  cairo_rectangle(cr, 0, 0, 64, 64);
  cairo_fill(cr);
  Colour(cr, 1);
  cairo_set_line_width(cr, 2);
  cairo_rectangle(cr, 1, 1, 62, 62);
  cairo_stroke(cr);
  picture.draw(cr);
  cairo_select_font_face(cr, "Liberation Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, 11);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, picture.code, &extents);
  Colour(cr, 1);
  cairo_move_to(cr, 32 - extents.x_advance / 2, 74);
  cairo_show_text(cr, picture.code);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const bool ok = WriteGif(folder + "/" + picture.file + ".GIF", surface);
  cairo_surface_destroy(surface);
  return ok;
}

bool DrawRedCross(const std::string& folder) {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 70, 70);
  cairo_t* cr = Begin(surface);
  Colour(cr, 3);
  cairo_rectangle(cr, 26, 8, 18, 54);
  cairo_rectangle(cr, 8, 26, 54, 18);
  cairo_fill(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const bool ok = WriteGif(folder + "/redcross.GIF", surface);
  cairo_surface_destroy(surface);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: hazard_gifs OUTPUT_FOLDER\n");
    return 2;
  }
  const Picture pictures[] = {
      {"Tx", "T+", Skull},    {"T", "T", Skull},     {"Xn", "Xn", Cross}, {"Xi", "Xi", Cross},
      {"C", "C", Corrosive},  {"E", "E", Explosion}, {"O", "O", FlameOverCircle},
      {"Fx", "F+", Flame},    {"F", "F", Flame},     {"N", "N", Environment},
  };
  bool ok = DrawRedCross(argv[1]);
  for (const Picture& picture : pictures) ok = DrawHazard(argv[1], picture) && ok;
  return ok ? 0 : 1;
}
