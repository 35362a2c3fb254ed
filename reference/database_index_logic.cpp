/*
 * Reads the database index line by line, turns each path template into a data-file path for the
 * language code, and keeps only paths that stay inside the data folder and hold no control
 * characters. The other helpers shape those paths for display and find the ones whose entry exists
 * but is not a regular file.
 */
#include "reference/database_index_logic.h"

#include <algorithm>

#include <sys/stat.h>

#include "base/line_reader.h"
#include "base/paths.h"
#include "chemcore/record_files.h"

std::string LanguageDigits(int languageCode) {
  // Pads to three digits with leading zeros: 7 gives "007"; a longer code is left as it is.
  std::string digits = std::to_string(languageCode);
  while (digits.size() < 3) digits.insert(digits.begin(), '0');
  return digits;
}

bool ExpandDataFileTemplate(std::string& line, std::string_view languageDigits) {
  if (line.empty() || line.front() == '*' || line.front() == '\n') return false;
  line.pop_back();
  std::size_t next = 0;
  for (char& c : line) {
    // Only the first three '?' take digits, and no more than the code has, so with "1234" the
    // digits used are 1, 2 and 3.
    if (c == '?' && next < 3 && next < languageDigits.size()) c = languageDigits[next++];
  }
  return true;
}

std::string DataFileDisplayName(std::string_view path) {
  const auto slash = path.rfind('\\');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // Only '\' separates folders here: "a/b.dat" gives "a/b".
  return std::string(name.substr(0, name.find('.')));
}

std::string ShownDataFilePath(std::string path) {
  std::ranges::replace(path, '\\', '/');
  return path;
}

bool IsUsableDataFilePath(std::string_view path) {
  if (path.empty() || path.front() == '\\' || path.front() == '/') return false;
  // Walks the components and counts depth below the data folder: "dats\..\..\x.dat" goes 1, 0, -1
  // and is refused at the second ".."; empty and "." components leave the depth alone.
  int depth = 0;
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find_first_of("\\/", start), path.size());
    const std::string_view component = path.substr(start, end - start);
    start = end + 1;
    if (component == "..") {
      if (--depth < 0) return false;
    } else if (!component.empty() && component != ".") {
      ++depth;
    }
  }
  return std::ranges::none_of(path, [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

std::vector<std::string> ReadDatabaseIndex(const std::filesystem::path& folder, int languageCode,
                                           std::size_t bufferSize, std::vector<std::string>* skipped, int* refused) {
  std::vector<std::string> paths;
  const auto index = MapDataPath(kDatabaseIndexName, folder);
  const auto full = folder.empty() ? index : folder / index;
  LineReader reader(full);
  // Set before the open check so that an index that cannot be opened says why; it is set again
  // after the loop for a read that failed part way.
  if (refused) *refused = reader.Error();
  if (!reader.IsOpen()) return paths;
  const std::string digits = LanguageDigits(languageCode);
  std::string line;
  for (std::size_t pieces = 1; reader.Gets(line, bufferSize); ++pieces) {
    // Past the limit, the paths already gathered and the skipped lines are dropped, so the caller
    // sees an index that gives nothing.
    if (pieces > kIndexLineLimit) {
      if (refused) *refused = kTooManyPiecesError;
      if (skipped) skipped->clear();
      return {};
    }
    // The line as read is kept so that a skipped line is shown as written, not as expanded.
    std::string asRead = line;
    // Comment and empty lines are passed over before any check, so they are never listed as
    // skipped.
    if (!ExpandDataFileTemplate(line, digits)) continue;
    if (IsUsableDataFilePath(line)) {
      paths.push_back(line);
    } else if (skipped) {
      StripLineEnd(asRead);
      skipped->push_back(asRead);
    }
  }
  if (refused) *refused = reader.Error();
  return paths;
}

std::vector<std::string> IndexPathsOfNoRegularFile(const std::filesystem::path& folder,
                                                   const std::vector<std::string>& paths) {
  std::vector<std::string> found;
  for (const std::string& path : paths) {
    const auto mapped = MapDataPath(path, folder);
    struct stat entry {};
    // stat() follows links and opens nothing: a FIFO or device is neither waited for nor woken.
    if (::stat((folder.empty() ? mapped : folder / mapped).c_str(), &entry) == 0 && !S_ISREG(entry.st_mode))
      found.push_back(path);
  }
  return found;
}
