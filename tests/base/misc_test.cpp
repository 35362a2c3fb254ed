#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/data_folder.h"
#include "base/rng.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

TEST(ProgramRand, SequenceFromSeedOne) {
  ProgramSrand(1);
  const int expected[] = {41, 18467, 6334, 26500, 19169};
  for (int value : expected) EXPECT_EQ(ProgramRand(), value);
  ProgramSrand(1);
  EXPECT_EQ(ProgramRand(), 41);
}

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = fs::current_path(); }
  void TearDown() override { fs::current_path(saved_); }
  fs::path saved_;
};

TEST_F(DataFolderTest, ResolvesFromEnvironmentInOrder) {
  const char* keep[] = {"TREBIN_HOME", "XDG_DATA_HOME", "HOME"};
  std::string saved[3];
  for (int i = 0; i < 3; ++i) saved[i] = std::getenv(keep[i]) ? std::getenv(keep[i]) : "";
  setenv("TREBIN_HOME", "/t/home", 1);
  setenv("XDG_DATA_HOME", "/x/data", 1);
  setenv("HOME", "/h", 1);
  EXPECT_EQ(ResolveDataFolder(nullptr), fs::path("/t/home"));
  setenv("TREBIN_HOME", "", 1);
  EXPECT_EQ(ResolveDataFolder(nullptr), fs::path("/x/data/trebin"));
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(ResolveDataFolder(nullptr), fs::path("/h/.local/share/trebin"));
  for (int i = 0; i < 3; ++i) saved[i].empty() ? unsetenv(keep[i]) : setenv(keep[i], saved[i].c_str(), 1);
}

TEST_F(DataFolderTest, FillsMissingFilesWithoutOverwritingAndEntersIt) {
  TempDir shipped, home;
  shipped.Write("trebpar.dat", "shipped settings\n");
  shipped.Write("datfiles/atomdata/balequ.dat", "H2+O2=H2O\n");
  home.Write("dats/trebpar.dat", "user settings\n");
  std::string error;
  ASSERT_TRUE(PrepareDataFolder(home.path(), shipped.path(), &error)) << error;
  EXPECT_EQ(home.Read("dats/trebpar.dat"), "user settings\n");
  EXPECT_EQ(home.Read("dats/datfiles/atomdata/balequ.dat"), "H2+O2=H2O\n");
  EXPECT_EQ(fs::canonical(fs::current_path()), fs::canonical(home.path()));
}

TEST_F(DataFolderTest, ShippedDataIsFound) {
  const auto dats = FindShippedDats();
  ASSERT_TRUE(dats.has_value());
  EXPECT_TRUE(fs::is_directory(*dats));
}
