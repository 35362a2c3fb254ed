// Program text is Windows-1252: non-ASCII letters in program sources may stand only inside "..."_cp literals
// (converted at compile time) or in comments, never as raw UTF-8 in a string.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

TEST(SourceText, NoRawNonAsciiOutsideCp1252Literals) {
  const std::regex cpLiteral(R"("(?:[^"\\]|\\.)*"_cp)");
  const std::string folders[] = {"base",  "platform",    "framework", "chemcore",
                                 "shell", "calculators", "ptable",    "solution"};
  int files = 0;
  for (const std::string& folder : folders) {
    const fs::path root = SourceDir() / folder;
    if (!fs::is_directory(root)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      const std::string ext = entry.path().extension().string();
      if (ext != ".cpp" && ext != ".h") continue;
      ++files;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string line;
      for (int number = 1; std::getline(in, line); ++number) {
        std::string code = std::regex_replace(line, cpLiteral, "\"\"");
        if (const size_t comment = code.find("//"); comment != std::string::npos) code.resize(comment);
        for (char c : code) {
          if (static_cast<unsigned char>(c) >= 0x80) {
            ADD_FAILURE() << entry.path().string() << ":" << number << ": raw non-ASCII byte outside a _cp literal";
            break;
          }
        }
      }
    }
  }
  EXPECT_GT(files, 0);
}
