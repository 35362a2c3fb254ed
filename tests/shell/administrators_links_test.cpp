// A user's data folder where the administrator (root) linked dats/, dats/trebpar.dat or dats/datfiles to a
// folder of the user's: the program, run by that user, takes the settings and the lists through root's link
// and saves through it, as through the user's own, with no box.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "base/data_folder.h"
#include "tests/support/planted_link.h"
#include "tests/support/run_as_user.h"
#include "tests/support/second_program.h"
#include "tests/support/temp_dir.h"
#include "tests/support/text_lines.h"

namespace {

namespace fs = std::filesystem;

TEST(AdministratorsLinks, TheUserReadsAndSavesThroughThemAsThroughTheirOwn) {
  constexpr uid_t kUser = kOtherUser;
  const auto shipped = FindShippedDats();
  ASSERT_TRUE(shipped);
  const struct {
    const char* link;  // in the data folder, to the same place in the user's other folder
    const char* settings;  // where the settings are
    const char* list;      // where the list of equations is
  } cases[] = {{"dats", "mine/dats/trebpar.dat", "mine/dats/datfiles/atomdata/balequ.dat"},
               {"dats/trebpar.dat", "mine/dats/trebpar.dat", "home/dats/datfiles/atomdata/balequ.dat"},
               {"dats/datfiles", "home/dats/trebpar.dat", "mine/dats/datfiles/atomdata/balequ.dat"}};
  for (const auto& [link, settings, list] : cases) {
    SCOPED_TRACE(link);
    TempDir dir;
    const fs::path home = dir.path() / "home", mine = dir.path() / "mine";
    fs::create_directories(mine);
    fs::copy(*shipped, mine / "dats", fs::copy_options::recursive);
    dir.Write(settings, "XXXXXXXXXX\niLANGTREBIN=\n44\n");  // English
    dir.Write(list, "N2+H2>NH3\n");
    fs::create_directories((home / link).parent_path());
    ASSERT_TRUE(GiveToUser(dir.path(), kUser));
    ASSERT_TRUE(PlantLink(mine / link, home / link, 0));
    const std::string script =
        "menu 4004\nexpect-window BALANSERE\nlist 10120\nsettext 10006 \"H2+O2>H2O\"\nclick 10146\nbox\nkey Escape\n"
        "menu 4000\nclick 10101\nbox\nquit\n";
    EXPECT_EQ(RunAsUser(kUser, [&] { return RunSecondProgram(home, script).status; }), 0)
        << dir.Read("home/second-program.log");
    const std::string log = dir.Read("home/second-program.log");
    EXPECT_NE(log.find("10120: \"N2+H2>NH3\""), std::string::npos) << log;
    EXPECT_EQ(log.find("box: none\nbox: none\n"), log.find("box: none")) << log;
    EXPECT_EQ(dir.Read(list), "H2+O2>H2O\nN2+H2>NH3\n");
    const std::vector<std::string> saved = TextLines(dir.Read(settings));
    ASSERT_EQ(saved.size(), 100u);
    EXPECT_EQ(saved[2], "44");
    EXPECT_TRUE(fs::is_symlink(home / link));
  }
}

}  // namespace
