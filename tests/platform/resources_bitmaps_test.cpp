/*
 * Tests the bitmap side of the resource store. PNG bytes are registered under a name, LoadBitmap
 * decodes them into a new GDI bitmap on every call, LoadIconImages collects the sized NAME_16 and
 * NAME_32 bitmaps as surfaces, and SaveSurfacePng writes surfaces to disk. Each picture is made by
 * drawing into an image surface, saving it to a temporary folder and reading the file back, so
 * every test here also depends on the PNG save working. Failures return null, false or an empty
 * result. When an error string is passed, it receives a message.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/gdi/gdi.h"
#include "platform/resources/bitmap_resources.h"
#include "tests/platform/resources_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// PNG bytes of a small picture with distinct corner colours.
std::string PngBytes(int width, int height, const TempDir& dir) {
  // Only two corners are set, and every other pixel keeps the surface's starting value. The
  // round-trip test reads that value back as black at (1,1).
  SurfacePtr surface = CreateImageSurface(width, height);
  WritePixel(surface.get(), 0, 0, RGB(255, 0, 0));
  WritePixel(surface.get(), width - 1, height - 1, RGB(0, 0, 255));
  // Every call writes to the same file name, so a later call overwrites the earlier picture. The
  // bytes are read back before returning, so callers never depend on the file.
  const auto path = dir.path() / "picture.png";
  // A helper that returns a value cannot use ASSERT_*, so a failed save only marks the test as
  // failed. The bytes returned are then whatever the file holds, and the caller's later checks
  // fail too.
  EXPECT_TRUE(SaveSurfacePng(surface.get(), path, nullptr));
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(Bitmaps, PngSaveAndLoadRoundTripAndEachLoadIsANewBitmap) {
  TempDir dir;
  // The resource is registered as PICTURE but loaded as "picture" below, so the bitmap lookup
  // ignores case.
  ScopedResource picture(ResourceType::Bitmap, "PICTURE", PngBytes(5, 3, dir));
  std::string error;
  HBITMAP first = LoadBitmap("picture", &error);
  ASSERT_NE(first, nullptr) << error;
  HBITMAP second = LoadBitmap("PICTURE");
  // Two loads of one resource give two distinct handles, and each one is deleted at the end.
  EXPECT_NE(first, second);
  BITMAP bm;
  // GetObject fills bm from the handle. A width of 5 and a height of 3 show that the size drawn by
  // PngBytes survives the save and the decode.
  GetObject(first, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 5);
  EXPECT_EQ(bm.bmHeight, 3);

  // Drawing into one loaded bitmap leaves the others as decoded.
  HDC memory = CreateCompatibleDC(nullptr);
  // The DC's original object is kept so it can be selected back before the DC is deleted.
  HGDIOBJ old = SelectObject(memory, first);
  EXPECT_EQ(GetPixel(memory, 0, 0), RGB(255, 0, 0));
  // The opposite corner of a 5 by 3 picture is at (4,2).
  EXPECT_EQ(GetPixel(memory, 4, 2), RGB(0, 0, 255));
  EXPECT_EQ(GetPixel(memory, 1, 1), RGB(0, 0, 0));
  // The pixel is changed through first only. Reading the same pixel through second then shows
  // whether the two handles share pixel memory.
  SetPixel(memory, 0, 0, RGB(1, 1, 1));
  SelectObject(memory, second);
  EXPECT_EQ(GetPixel(memory, 0, 0), RGB(255, 0, 0));
  // This returns the DC to its original object before DeleteDC runs.
  SelectObject(memory, old);
  DeleteDC(memory);
  // Each handle deletes successfully on its own, which matches two independent objects.
  EXPECT_TRUE(DeleteObject(first));
  EXPECT_TRUE(DeleteObject(second));
}

TEST(Bitmaps, MissingOrUndecodableBitmapsFailClearly) {
  // These bytes are registered under the bitmap type but are not PNG data, so the lookup succeeds
  // and the decode fails.
  ScopedResource broken(ResourceType::Bitmap, "BROKEN", "not a png at all");
  std::string error;
  EXPECT_EQ(LoadBitmap("NOSUCH", &error), nullptr);
  // A missing name gives a fixed message, kept apart from the decode failure checked below.
  EXPECT_EQ(error, "no bitmap NOSUCH");
  EXPECT_EQ(LoadBitmap("BROKEN", &error), nullptr);
  // Only the "bitmap NAME: " prefix is compared, because the decoder's own message follows it.
  EXPECT_EQ(error.substr(0, 15), "bitmap BROKEN: ");
  // Without an error string the call still returns null.
  EXPECT_EQ(LoadBitmap("NOSUCH"), nullptr);
}

TEST(Bitmaps, ABitmapRegisteredAnewIsDecodedAnew) {
  TempDir dir;
  // RegisterResource is called directly instead of through ScopedResource, so the same name can be
  // registered twice. The UnregisterResource call at the end removes it.
  RegisterResource(ResourceType::Bitmap, "CHANGING", PngBytes(2, 2, dir));
  HBITMAP small = LoadBitmap("CHANGING");
  RegisterResource(ResourceType::Bitmap, "CHANGING", PngBytes(7, 4, dir));
  // The second registration replaces the bytes. A width of 7 below shows the 2 by 2 picture was
  // not served from an earlier decode.
  HBITMAP large = LoadBitmap("CHANGING");
  BITMAP bm;
  GetObject(large, sizeof bm, &bm);
  EXPECT_EQ(bm.bmWidth, 7);
  DeleteObject(small);
  DeleteObject(large);
  UnregisterResource(ResourceType::Bitmap, "CHANGING");
}

TEST(Bitmaps, IconsAreTheSizedBitmapsWithTransparency) {
  TempDir dir;
  // Cairo starts a new image surface with every byte zero, so every pixel of this 16 by 16 surface
  // is fully transparent.
  SurfacePtr clear(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16));
  const auto clearPath = dir.path() / "clear.png";
  ASSERT_TRUE(SaveSurfacePng(clear.get(), clearPath, nullptr));
  std::ifstream in(clearPath, std::ios::binary);
  ScopedResource small(ResourceType::Bitmap, "APPICON_16",
                       std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  ScopedResource large(ResourceType::Bitmap, "APPICON_32", PngBytes(32, 32, dir));
  // Only the base name is given, and both sized resources are found from it, smaller size first.
  std::vector<SurfacePtr> images = LoadIconImages("APPICON");
  ASSERT_EQ(images.size(), 2u);
  EXPECT_EQ(SurfaceWidth(images[0].get()), 16);
  EXPECT_EQ(SurfaceWidth(images[1].get()), 32);
  EXPECT_EQ(cairo_image_surface_get_format(images[0].get()), CAIRO_FORMAT_ARGB32);
  // Cairo requires a flush before its pixel data is read directly.
  cairo_surface_flush(images[0].get());
  EXPECT_EQ(cairo_image_surface_get_data(images[0].get())[3], 0);  // alpha of the first pixel
  std::string error;
  // A base name with no sized bitmaps gives an empty vector and the "no icon" message.
  EXPECT_TRUE(LoadIconImages("NOICON", &error).empty());
  EXPECT_EQ(error, "no icon NOICON");
}

TEST(Bitmaps, SaveToAnUnwritablePathFails) {
  SurfacePtr surface = CreateImageSurface(2, 2);
  std::string error;
  // A folder that does not exist makes the save fail and fills the error string.
  EXPECT_FALSE(SaveSurfacePng(surface.get(), "/nonexistent-folder/x.png", &error));
  EXPECT_FALSE(error.empty());
  // A null surface is refused rather than written.
  EXPECT_FALSE(SaveSurfacePng(nullptr, "/tmp/x.png", &error));
  // A zero width and an overly large width both give no surface at all.
  EXPECT_EQ(CreateImageSurface(0, 10), nullptr);
  EXPECT_EQ(CreateImageSurface(100000, 10), nullptr);
}
