// The folder the program works in: $TREBIN_HOME, else $XDG_DATA_HOME/trebin, else ~/.local/share/trebin, the home
// folder being $HOME, else the user's account's. A relative XDG_DATA_HOME or HOME is ignored, as an empty one.
// It holds "dats/", filled from the shipped data on first start without overwriting anything the user has.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

std::optional<std::filesystem::path> ResolveDataFolder(std::string* error);

// The shipped "dats" folder of the running program; see the overload.
std::optional<std::filesystem::path> FindShippedDats();

// The shipped "dats" folder of the program at `executable`: next to it, else where the installation puts it
// relative to the program (<prefix>/lib/trebin/shipped for <prefix>/bin/trebin, apart from every data folder);
// a program still in the build tree uses the source tree's.
std::optional<std::filesystem::path> FindShippedDats(const std::filesystem::path& executable);

// A file or folder that could not be prepared, and why (an errno value).
struct DataFolderProblem {
  std::string name;  // relative to the data folder ("dats/trebpar.dat"); the data folder itself when absolute
  int reason = 0;
  bool unusable = false;  // the data folder itself cannot be entered: the program must not run
};

// Creates `home`, copies every file of `shippedDats` that `home`/dats lacks (as one NewFileSet: scratch files
// flushed together, then renamed, so no partial file ever stands under a data file's name; read through any
// link, as the program's own files; made with what the umask leaves), removes scratch files that an interrupted
// save left behind, and makes `home` the working folder. Nothing throws: what could not be done is listed, and
// the rest is done all the same. A `home` that cannot be made or entered, or that is named through a link the
// kernel's rule for shared sticky folders would not follow (ResolveProtectedPath), is the one problem listed
// then (unusable): the working folder stays as it was and nothing is copied or removed.
std::vector<DataFolderProblem> PrepareDataFolder(const std::filesystem::path& home,
                                                 const std::filesystem::path& shippedDats);

// The same; false with the first problem in *error when anything could not be prepared.
bool PrepareDataFolder(const std::filesystem::path& home, const std::filesystem::path& shippedDats, std::string* error);

// Removes, below `folder`, the scratch files of atomic rewrites (".name.trebin-XXXXXX" for the file "name", whether
// or not it exists yet) older than a minute: those of a save that was killed between writing and renaming. The links to `folder` are
// followed as a save follows them (ResolveWritePath): through another user's link nothing is removed. Below it
// no link is followed, and each file is removed by name in its folder held open (WriteFolder), so a folder
// swapped for a link meanwhile never leads the removal elsewhere.
void RemoveStaleScratchFiles(const std::filesystem::path& folder);
