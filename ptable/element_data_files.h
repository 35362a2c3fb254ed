// Readers of the element data files under "dats\datfiles\atomdef\": history texts, nuclear-magnetic data of
// the stable isotopes, susceptibilities, and the scrambled unstable-isotope and decay files. Each call opens
// its file, reads it from the start and closes it; a file that cannot be opened for update counts as absent.
// One that is there but cannot be read (no regular file, past the size or line limit) is told to the
// refused-read listener (NoteUnreadDataFile). Texts are Windows-1252. `base` is the folder the relative file
// names are resolved in (the working folder).
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::string_view kNorwegianHistoryFile = "DATS\\datfiles\\atomdef\\ngrstoff.dat";
inline constexpr std::string_view kEnglishHistoryFile = "DATS\\datfiles\\atomdef\\egrstoff.dat";
inline constexpr std::string_view kIsotopeNmrFile = "dats\\datfiles\\atomdef\\isotope.dat";
inline constexpr std::string_view kSusceptibilityFile = "dats\\datfiles\\atomdef\\suscept.dat";
inline constexpr std::string_view kUnstableIsotopeFile = "dats\\datfiles\\atomdef\\uisotope.dat";
inline constexpr std::string_view kDecayFile = "dats\\datfiles\\atomdef\\decay.dat";

// History rows: at most 100 rows of at most 78 characters.
inline constexpr int kHistoryRowLimit = 100;
inline constexpr std::size_t kHistoryRowLength = 78;

inline constexpr int kIsotopeNmrValueCount = 8;     // lines 2-9 of a record
inline constexpr int kSusceptibilityLineCount = 20;  // lines 1-20 of a record

// Word-wraps a history text into rows of at most width - 1 characters (a word longer than that is cut),
// dropping one blank at the end of each row.
std::vector<std::string> WrapHistoryText(std::string_view text, int width);

// The history text of element Z in the language of LanguageCode (47 Norwegian, 44 English; any other code
// gives no rows), wrapped with WrapHistoryText. No rows when the file is absent or shorter than 4 * Z lines.
std::vector<std::string> ReadElementHistory(int atomicNumber, int width, const std::filesystem::path& base = {});

// Lines 2-9 of the first isotope.dat record whose key line equals `key` exactly; empty texts where the
// record lacks a line, and all empty when no record matches.
std::array<std::string, kIsotopeNmrValueCount> ReadIsotopeNmrRecord(std::string_view key,
                                                                   const std::filesystem::path& base = {});

// Lines 1-20 of record Z of suscept.dat (record n follows the n-th separator); missing lines are empty.
std::array<std::string, kSusceptibilityLineCount> ReadSusceptibilityRecord(int atomicNumber,
                                                                           const std::filesystem::path& base = {});

// Every line of record Z of a scrambled record file, descrambled, in file order (separators excluded).
std::vector<std::string> ReadScrambledElementRecord(std::string_view fileName, int atomicNumber,
                                                    const std::filesystem::path& base = {});
