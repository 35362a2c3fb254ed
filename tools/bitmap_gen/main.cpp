// Writes every bitmap of the program as NAME.png into the folder given on the command line.
#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <cstdio>
#include <string>

#include "tools/bitmap_gen/canvas.h"
#include "tools/bitmap_gen/pictures.h"

namespace {

// One output file: its name without extension, its pixel size, the function that paints it, and
// whether it keeps alpha.
struct Bitmap {
  const char* name;
  int width;
  int height;
  void (*draw)(Canvas&);
  bool transparent;  // icons keep an alpha channel, pictures are opaque
};

// Feature faces: a 35 x 23 unit button (61 x 37 px) less the 3-pixel frame on each side.
constexpr int kFaceWidth = 55;
constexpr int kFaceHeight = 31;

// Bitmaps are written in this order. Because main stops at the first failure, entries after a
// failed one are not written.
constexpr Bitmap kBitmaps[] = {
    {"TRBNLOGO", 200, 200, DrawLogo, false},
    {"PSYS", kFaceWidth, kFaceHeight, DrawPeriodicTableFace, false},
    {"DBSYMB", kFaceWidth, kFaceHeight, DrawDatabaseFace, false},
    {"BALSYMB", kFaceWidth, kFaceHeight, DrawBalanceFace, false},
    {"KALKSYMB", kFaceWidth, kFaceHeight, DrawMolarMassFace, false},
    {"TERMSYMB", kFaceWidth, kFaceHeight, DrawThermochemistryFace, false},
    {"SOLPROD", kFaceWidth, kFaceHeight, DrawSolubilityProductFace, false},
    {"PHSYMB", kFaceWidth, kFaceHeight, DrawAcidBaseFace, false},
    {"ORDLISTE", kFaceWidth, kFaceHeight, DrawDictionaryFace, false},
    {"REOXSYMB", kFaceWidth, kFaceHeight, DrawElectrochemistryFace, false},
    {"MSSYMB", kFaceWidth, kFaceHeight, DrawSpectroscopyFace, false},
    {"PLOTSYMB", kFaceWidth, kFaceHeight, DrawCurveFitFace, false},
    {"MOLVIEW", kFaceWidth, kFaceHeight, DrawMoleculeViewerFace, false},
    {"CONVSYMB", kFaceWidth, kFaceHeight, DrawConversionFace, false},
    {"GASEQ1", kFaceWidth, kFaceHeight, DrawGasEquationFace, false},
    {"TRISYMB", kFaceWidth, kFaceHeight, DrawTernaryPlotFace, false},
    {"CALCU", kFaceWidth, kFaceHeight, DrawCalculatorFace, false},
    {"UORGAN", kFaceWidth, kFaceHeight, DrawQualitativeAnalysisFace, false},
    {"MU_TEGN", 9, 13, DrawMuSign, false},
    {"DELTA", 9, 13, DrawDeltaSign, false},
    {"ANALYSE", 301, 585, DrawSolubilityTable, false},
    {"FLAME", 168, 130, DrawFlameTest, false},
    {"TBPRINT", 24, 20, DrawPrinterFace, false},
    {"TBOPEN", 24, 20, DrawOpenFolderFace, false},
    {"TERNARY2", 63, 52, DrawTernaryDecoration, false},
    {"INDIKAT1", 420, 150, DrawIndicatorChart, false},
    {"TRBN_32", 32, 32, DrawIcon, true},
    {"TRBN_16", 16, 16, DrawIcon, true},
};

bool WriteBitmap(const Bitmap& bitmap, const std::string& folder) {
  // Opaque pictures use RGB24, which has no alpha channel. Icons use ARGB32 so their cleared
  // background stays transparent.
  cairo_surface_t* surface = cairo_image_surface_create(
      bitmap.transparent ? CAIRO_FORMAT_ARGB32 : CAIRO_FORMAT_RGB24, bitmap.width, bitmap.height);
  {
    // The block ends the Canvas's life before the surface is written and destroyed below.
    Canvas canvas(surface);
    bitmap.draw(canvas);
  }
  // The folder argument is used as given, with "/" appended.
  std::string path = folder + "/" + bitmap.name + ".png";
  cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
  // The surface is released whether or not the write succeeded.
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "bitmap_gen: cannot write %s: %s\n", path.c_str(), cairo_status_to_string(status));
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  // Exit status is 2 for wrong usage, 1 after the first failed write, and 0 when every bitmap is
  // written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: bitmap_gen OUTPUT_FOLDER\n");
    return 2;
  }
  int status = 0;
  for (const Bitmap& bitmap : kBitmaps) {
    if (!WriteBitmap(bitmap, argv[1])) {
      status = 1;
      break;
    }
  }
  cairo_debug_reset_static_data();  // font caches, so leak checkers stay quiet
  // Fontconfig is finalised after cairo has dropped its font caches.
  FcFini();
  return status;
}
