// trebin-script [--home DIR] SCRIPT: runs the program headless and executes the script line by line as it
// is read (SCRIPT "-" reads standard input, so another program can drive it). Exit status 0 when every line
// succeeded, 1 at the first failure, 2 at a malformed line.
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "base/data_folder.h"
#include "platform/driver/app_entry.h"
#include "platform/driver/ui_driver.h"
#include "shell/startup_problems.h"
#include "tools/trebin-script/program.h"
#include "tools/trebin-script/script_runner.h"

namespace fs = std::filesystem;

namespace {

constexpr int kFailed = 1;
constexpr int kMalformed = 2;

int Usage() {
  std::cerr << "usage: trebin-script [--home DIR] SCRIPT\n";
  return kMalformed;
}

// A fresh folder under the temporary directory, removed when the run ends.
class ScratchHome {
 public:
  ScratchHome() {
    std::string pattern = (fs::temp_directory_path() / "trebin-script-XXXXXX").string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchHome() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

int main(int argc, char** argv) {
  std::optional<fs::path> home_option;
  std::string script_name;
  for (int i = 1; i < argc; ++i) {
    std::string argument = argv[i];
    if (argument == "--home" && i + 1 < argc && !home_option) {
      home_option = fs::absolute(argv[++i]);
    } else if (script_name.empty() && (argument == "-" || !argument.starts_with("-"))) {
      script_name = argument;
    } else {
      return Usage();
    }
  }
  if (script_name.empty()) return Usage();

  std::ifstream file;
  if (script_name != "-") {
    file.open(script_name, std::ios::binary);
    if (!file) {
      std::cerr << "trebin-script: cannot read " << script_name << "\n";
      return kMalformed;
    }
  }
  std::istream& source = script_name == "-" ? std::cin : file;

  fs::path output_dir = fs::current_path();
  ScratchHome scratch;
  fs::path home = home_option ? *home_option : scratch.path();
  if (home.empty()) {
    std::cerr << "trebin-script: cannot make a data folder\n";
    return kFailed;
  }
  // As at a real start: what cannot be prepared is shown in a box once the main window is there.
  ReportStartupProblems(PrepareDataFolder(home, FindShippedDats().value_or(fs::path())));
  setenv("TREBIN_HOME", home.c_str(), 1);

  RegisterProgram();
  int status;
  {
    UiDriver driver(GetAppEntry());
    ScriptRunner runner(driver, home, output_dir, std::cout, std::cerr);
    status = runner.Run(source, script_name);
  }
  return status;
}
