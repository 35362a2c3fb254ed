/*
 * TempDir makes a unique folder under the system's temporary folder, writes and reads files
 * relative to it, and removes the folder and everything in it when destroyed.
 */
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "trebin-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in place; on failure the test is marked failed, but path_ still
  // takes the pattern.
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot create a temporary folder";
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The owner's rights are added back to the folder itself first, in case a test took them away,
  // so that removal can go on; errors are ignored, so the destructor never throws.
  fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(path_, ignored);
}

fs::path TempDir::Write(std::string_view relative, std::string_view content) const {
  const fs::path file = path_ / relative;
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  return file;
}

std::string TempDir::Read(std::string_view relative) const {
  std::ifstream in(path_ / relative, std::ios::binary);
  // A missing file reads as an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

fs::path SourceDir() {
  // An empty TREBIN_SOURCE_DIR counts as unset.
  if (const char* dir = std::getenv("TREBIN_SOURCE_DIR"); dir && *dir) return dir;
  return TREBIN_SOURCE_DIR_DEFAULT;
}
