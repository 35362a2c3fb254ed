// The index of the chemical database ("dats\opendats.dat"): one data-file path per line, '*' lines and empty
// lines being comments, each '?' of a path a digit of the three-digit language code.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline constexpr char kDatabaseIndexName[] = "dats\\opendats.dat";
// The index as the program's boxes name files.
inline constexpr char kShownDatabaseIndexName[] = "dats/opendats.dat";
inline constexpr std::size_t kIndexLineBufferEngine = 78;
inline constexpr std::size_t kIndexLineBufferDialog = 256;
// The most lines (pieces) the index may hold, comments included: far more than any real index. An index with
// more gives no paths, so that a file of blank lines or one endless line is neither read on nor looked up.
inline constexpr std::size_t kIndexLineLimit = 1'000;

// "047" for 47, "044" for 44; a code of three or more digits as it is.
std::string LanguageDigits(int languageCode);

// A comment or empty line (first character '*' or a line feed) gives false and is left alone. Otherwise the
// line's last character (its line end) is removed and the '?' replaced, left to right, by the code's digits;
// a fourth '?' stays: "dats\no???.dat\n" with "044" -> "dats\no044.dat".
bool ExpandDataFileTemplate(std::string& line, std::string_view languageDigits);

// The characters after the path's last '\' up to the first '.': "dats\kjemdb\organisk.dat" -> "organisk".
std::string DataFileDisplayName(std::string_view path);

// A data-file path of the index as the program's boxes name files: "dats\db\a.dat" -> "dats/db/a.dat".
std::string ShownDataFilePath(std::string path);

// Whether an expanded index path may name a data file: relative to the data folder and staying inside it
// ("dats\db\a.dat", "dats\..\a.dat"), and free of control characters. "..\x.dat", "\x.dat",
// "/x.dat" and "a\rb.dat" may not.
bool IsUsableDataFilePath(std::string_view path);

// The expanded data-file paths of the index in `folder`, in file order, read with the given line buffer
// (a longer line comes as several pieces). An index that cannot be read gives no paths, and *refused says why
// (an errno value, EFBIG when it is larger than a data file; kTooManyPiecesError past kIndexLineLimit pieces).
// A line whose path is not usable is left out (it counts as no data file) and, without its line end, added to
// `skipped`.
std::vector<std::string> ReadDatabaseIndex(const std::filesystem::path& folder, int languageCode,
                                           std::size_t bufferSize = kIndexLineBufferEngine,
                                           std::vector<std::string>* skipped = nullptr, int* refused = nullptr);

// The index's paths that name an entry other than a regular file (a folder, a FIFO, a link to a device), which
// the database reads as no data file; a path that names nothing is none of them.
std::vector<std::string> IndexPathsOfNoRegularFile(const std::filesystem::path& folder,
                                                   const std::vector<std::string>& paths);
