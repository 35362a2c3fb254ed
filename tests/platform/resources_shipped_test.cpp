// Every file under resources/ is a well-formed resource of its kind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/gdi/gdi.h"
#include "platform/resources/bitmap_resources.h"
#include "platform/resources/dialog_template.h"
#include "platform/resources/menu_template.h"
#include "platform/resources/resource_key.h"
#include "platform/resources/string_table.h"
#include "tests/platform/resources_fixture.h"
#include "tests/support/temp_dir.h"

// Walks every regular file under SourceDir()/resources and maps its relative path to a key. Each
// file's bytes are registered, then checked with the parser or decoder for that type. Files with
// no key are skipped.
TEST(ShippedResources, EveryFileParsesOrDecodes) {
  const std::filesystem::path root = SourceDir() / "resources";
  int checked = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    // generic_string uses forward slashes, so ResourceKeyForPath sees folder/name paths on every
    // platform.
    const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
    const auto key = ResourceKeyForPath(relative);
    if (!key) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ScopedResource resource(key->type, key->name, bytes);
    std::string error;
    switch (key->type) {
      // Dialogs go through LoadDialogTemplate, which reads from the store, so the registration
      // above is what it finds. Menus and string tables are parsed straight from the bytes.
      case ResourceType::Dialog: EXPECT_TRUE(LoadDialogTemplate(key->name, &error)) << relative << ": " << error; break;
      case ResourceType::Menu: EXPECT_TRUE(ParseMenuTemplate(bytes, &error)) << relative << ": " << error; break;
      case ResourceType::StringTable: EXPECT_TRUE(ParseStringTable(bytes, &error)) << relative << ": " << error; break;
      case ResourceType::Bitmap: {
        HBITMAP bitmap = LoadBitmap(key->name, &error);
        EXPECT_NE(bitmap, nullptr) << relative << ": " << error;
        // Each decoded bitmap is freed so the walk does not hold every picture.
        DeleteObject(bitmap);
        break;
      }
    }
    ++checked;
  }
  // At least three files must be checked, so an empty or misplaced resources folder fails instead
  // of passing with nothing tested.
  EXPECT_GE(checked, 3);
}
