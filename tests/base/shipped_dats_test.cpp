#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "base/data_folder.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct Layout {
  const char* name;
  const char* folder;      // created below the scratch folder; nullptr: none
  const char* executable;  // below the scratch folder
  bool shipped;            // `folder` is the one found
};

}  // namespace

// A program outside the build tree finds only the data shipped with it.
TEST(ShippedDats, FoundFromTheProgramsOwnFolder) {
  const Layout layouts[] = {
      {"installed", "prefix/" TREBIN_INSTALL_SHIPPED_DIR, "prefix/bin/trebin", true},
      {"unpacked", "trebin/dats", "trebin/trebin", true},
      {"nothing shipped", nullptr, "prefix/bin/trebin", false},
      // ~/.local/share/trebin/dats for a program in ~/.local/bin: the user's data folder, never the shipped data
      {"a data folder's dats in the prefix", "prefix/share/trebin/dats", "prefix/bin/trebin", false},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    TempDir scratch;
    if (layout.folder) fs::create_directories(scratch.path() / layout.folder);
    const std::optional<fs::path> found = FindShippedDats(scratch.path() / layout.executable);
    if (layout.shipped) {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, scratch.path() / layout.folder);
    } else {
      EXPECT_FALSE(found.has_value()) << *found;
    }
  }
}

TEST(ShippedDats, AProgramInTheBuildTreeUsesTheSourceTreesData) {
  const std::optional<fs::path> found = FindShippedDats();
  ASSERT_TRUE(found.has_value());
  EXPECT_EQ(fs::canonical(*found), fs::canonical(SourceDir() / "dats"));
}
