/*
 * Tests the resource store as a map from a type and a name to bytes. Lookups ignore case, names
 * come back upper-cased, and registering again replaces the bytes. UnregisterResource reports
 * whether anything was removed, and the generation counter changes when something is registered.
 * Embedded tables point at their static bytes instead of copying them. ResourceKeyForPath turns a
 * relative file path into a key from its folder and extension.
 */
#include <gtest/gtest.h>

#include "platform/resources/resource_key.h"
#include "platform/resources/resource_store.h"
#include "tests/platform/resources_fixture.h"

TEST(ResourceStore, KeyedByTypeAndNameWithoutRegardToCase) {
  ScopedResource dialog(ResourceType::Dialog, "GASEQ1", "dialog bytes");
  ScopedResource bitmap(ResourceType::Bitmap, "gaseq1", "bitmap bytes");
  // The same name registered under two types gives two separate entries, each found with a
  // different letter case.
  const ResourceBytes* d = FindResource(ResourceType::Dialog, "gaseq1");
  const ResourceBytes* b = FindResource(ResourceType::Bitmap, "GasEq1");
  ASSERT_NE(d, nullptr);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(d->bytes, "dialog bytes");
  EXPECT_EQ(b->bytes, "bitmap bytes");
  // The stored name is upper-case even though it was registered as "gaseq1".
  EXPECT_EQ(b->name, "GASEQ1");
  EXPECT_EQ(FindResource(ResourceType::Menu, "GASEQ1"), nullptr);
  // A shorter name does not match by prefix.
  EXPECT_EQ(FindResource(ResourceType::Dialog, "GASEQ"), nullptr);
}

TEST(ResourceStore, RegisteringAgainReplacesAndRemovingForgets) {
  // This snapshot lets the test check that registering changes the generation.
  const auto before = ResourceStoreGeneration();
  // This three-byte string has a NUL in the middle. It comes back whole, so bytes are not cut at a
  // NUL.
  RegisterResource(ResourceType::Menu, "7", std::string("a\0b", 3));
  EXPECT_NE(ResourceStoreGeneration(), before);
  EXPECT_EQ(FindResource(ResourceType::Menu, "7")->bytes, std::string("a\0b", 3));
  RegisterResource(ResourceType::Menu, "7", "new");
  EXPECT_EQ(FindResource(ResourceType::Menu, "7")->bytes, "new");
  EXPECT_TRUE(UnregisterResource(ResourceType::Menu, "7"));
  // A second removal of the same key returns false.
  EXPECT_FALSE(UnregisterResource(ResourceType::Menu, "7"));
  EXPECT_EQ(FindResource(ResourceType::Menu, "7"), nullptr);
}

TEST(ResourceStore, EmbeddedTablesRegisterStaticBytes) {
  static const unsigned char bytes[] = {'h', 'i'};
  const EmbeddedResource table[] = {{ResourceType::Bitmap, "embedded_test", bytes, sizeof bytes}};
  EXPECT_TRUE(RegisterEmbeddedResources(table));
  const ResourceBytes* found = FindResource(ResourceType::Bitmap, "EMBEDDED_TEST");
  ASSERT_NE(found, nullptr);
  // Equal pointers show the store keeps the address of the static array, so embedded bytes must
  // live as long as their registration.
  EXPECT_EQ(found->bytes.data(), reinterpret_cast<const char*>(bytes));
  // Embedded entries are not scoped, so this one is removed by hand.
  UnregisterResource(ResourceType::Bitmap, "embedded_test");
}

struct PathCase {
  const char* path;
  bool isResource;
  ResourceType type;
  const char* name;
};

TEST(ResourceStore, FilesMapToKeysByFolderAndExtension) {
  // The folder picks the type, and the file stem upper-cased becomes the name. The extension
  // matches in any case, as .PNG shows, and the top-level strings.txt is the string table. A wrong
  // extension for the folder, an empty stem, a nested folder or a .bmp file gives no key. The type
  // and name of those rejected rows are never read.
  const PathCase cases[] = {
      {"dialogs/BALANSERE.dlg", true, ResourceType::Dialog, "BALANSERE"},
      {"menus/2.menu", true, ResourceType::Menu, "2"},
      {"bitmaps/TrbnLogo.PNG", true, ResourceType::Bitmap, "TRBNLOGO"},
      {"strings.txt", true, ResourceType::StringTable, "STRINGS"},
      {"CMakeLists.txt", false, ResourceType::Dialog, ""},
      {"dialogs/x.menu", false, ResourceType::Dialog, ""},
      {"dialogs/.dlg", false, ResourceType::Dialog, ""},
      {"dialogs/sub/A.dlg", false, ResourceType::Dialog, ""},
      {"bitmaps/A.bmp", false, ResourceType::Dialog, ""},
  };
  for (const PathCase& c : cases) {
    auto key = ResourceKeyForPath(c.path);
    // ASSERT stops at the first path whose key presence is wrong, and the path is printed with the
    // failure.
    ASSERT_EQ(key.has_value(), c.isResource) << c.path;
    if (!key) continue;
    EXPECT_EQ(key->type, c.type) << c.path;
    EXPECT_EQ(key->name, c.name) << c.path;
  }
}
