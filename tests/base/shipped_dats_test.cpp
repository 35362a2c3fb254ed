#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "base/data_folder.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

struct Layout {
  const char* name;
  const char* shippedFolder;  // created below the scratch folder; nullptr: none
  const char* executable;     // below the scratch folder
};

}  // namespace

// A program outside the build tree finds only the data shipped with it.
TEST(ShippedDats, FoundFromTheProgramsOwnFolder) {
  const Layout layouts[] = {
      {"installed", "prefix/share/trebin/dats", "prefix/bin/trebin"},
      {"unpacked", "trebin/dats", "trebin/trebin"},
      {"nothing shipped", nullptr, "prefix/bin/trebin"},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    TempDir scratch;
    if (layout.shippedFolder) fs::create_directories(scratch.path() / layout.shippedFolder);
    const std::optional<fs::path> found = FindShippedDats(scratch.path() / layout.executable);
    if (layout.shippedFolder) {
      ASSERT_TRUE(found.has_value());
      EXPECT_EQ(*found, scratch.path() / layout.shippedFolder);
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
