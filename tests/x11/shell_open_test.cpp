// xdg-open started with one argument, not waited for, and reaped.
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/shell_open.h"
#include "tests/support/temp_dir.h"

namespace {

class ScopedPath {
 public:
  explicit ScopedPath(const std::string& path) : old_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    setenv("PATH", path.c_str(), 1);
  }
  ~ScopedPath() { setenv("PATH", old_.c_str(), 1); }

 private:
  std::string old_;
};

// A stand-in opener that records its arguments, then lingers.
void WriteFakeOpener(const TempDir& dir) {
  auto path = dir.Write("bin/xdg-open",
                        "#!/bin/sh\n"
                        "out=\"$(dirname \"$0\")/../args\"\n"
                        "printf '%s\\n' \"$#\" \"$1\" > \"$out.tmp\" && mv \"$out.tmp\" \"$out\"\n"
                        "sleep 2\n");
  std::filesystem::permissions(path, std::filesystem::perms::owner_all);
}

bool WaitForFile(const std::filesystem::path& path) {
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!std::filesystem::exists(path)) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

TEST(ShellOpen, PassesTheTargetAsOneArgumentWithoutWaiting) {
  TempDir dir;
  WriteFakeOpener(dir);
  ScopedPath path((dir.path() / "bin").string() + ":/usr/bin:/bin");
  const std::string target = "http://example.org/a b?x=1&y=';touch pwned;'$(touch pwned)`touch pwned`";

  auto start = std::chrono::steady_clock::now();
  std::string error;
  ASSERT_TRUE(ShellOpen(target, &error)) << error;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));

  ASSERT_TRUE(WaitForFile(dir.path() / "args"));
  EXPECT_EQ(dir.Read("args"), "1\n" + target + "\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "pwned"));
  // The opener is nobody's child here: nothing is left to reap.
  EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);
  EXPECT_EQ(errno, ECHILD);
}

TEST(ShellOpen, RefusesWhatItCannotOpen) {
  TempDir dir;
  WriteFakeOpener(dir);
  ScopedPath path((dir.path() / "bin").string());
  struct Case {
    const char* target;
    const char* error;
  };
  const Case cases[] = {{"", "nothing to open"}, {"--version", "cannot open \"--version\""}};
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ShellOpen(c.target, &error)) << c.target;
    EXPECT_EQ(error, c.error);
  }
  ScopedPath nowhere((dir.path() / "empty").string());
  std::string error;
  EXPECT_FALSE(ShellOpen("mailto:someone@example.org", &error));
  EXPECT_EQ(error, "xdg-open was not found (install xdg-utils)");
}

TEST(ShellOpen, LooksTheOpenerUpInAbsoluteFoldersOnly) {
  TempDir dir;
  WriteFakeOpener(dir);
  std::filesystem::copy_file(dir.path() / "bin/xdg-open", dir.path() / "xdg-open");
  const std::filesystem::path start = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  for (const char* entries : {":", ".", "bin", "::.:bin:", "./bin"}) {
    ScopedPath path(entries);
    std::string error;
    EXPECT_FALSE(ShellOpen("mailto:someone@example.org", &error)) << entries;
    EXPECT_EQ(error, "xdg-open was not found (install xdg-utils)") << entries;
  }
  std::filesystem::current_path(start);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "args"));
}

}  // namespace
