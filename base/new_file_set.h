// Many new files made at once, each whole or absent after a crash, with one flush for the whole set: every file
// is written to a scratch file beside its place, the file system that holds them is flushed once (syncfs), then
// each file is renamed into place and each of their folders flushed once. A file that is not in place can simply
// be made again.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/write_folder.h"

class NewFileSet {
 public:
  // A file that is not in place, under the label it was added with, and why (an errno value).
  struct Failure {
    std::string label;
    int reason = 0;
  };

  NewFileSet() = default;
  NewFileSet(const NewFileSet&) = delete;
  NewFileSet& operator=(const NewFileSet&) = delete;
  // Removes the scratch files of a set that was not committed.
  ~NewFileSet();

  // Writes `content` for the new file `target`; 0, or why it could not be written (an errno value): then it is
  // not part of the set. What stands at `target` when the set is committed is replaced, never written through;
  // the links on the way to its folder are the caller's to check (ResolveWritePath), and one put there since
  // is not followed (WriteFolder).
  int Add(const std::filesystem::path& target, std::string_view content, std::string label);

  // Flushes the set, renames every file into place and flushes their folders; the files that did not get there.
  std::vector<Failure> Commit();

 private:
  struct Written {
    std::shared_ptr<const WriteFolder> folder;
    std::string scratch;  // the names in the folder
    std::string name;
    std::string label;
    dev_t device;  // of the file system that holds it
  };
  std::map<std::filesystem::path, std::shared_ptr<const WriteFolder>> folders_;
  std::vector<Written> written_;
};
