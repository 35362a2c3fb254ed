// The two layouts of the user-maintained data files. A line list holds one entry per line. A record file
// holds records between separator lines (a line beginning with '\'): the file opens with one and every record
// is followed by one; a record's fields stand on fixed line numbers counted from its separator (line 1 is the
// first line after it).
//
// Files are read in pieces of at most bufferSize - 1 characters, so a longer line counts as several lines.
// A file that cannot be read (absent, unreadable, no regular file, too large) counts as absent; a
// write-protected file is read, only its rewrite is refused.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr std::size_t kListFileBufferSize = 254;
inline constexpr std::size_t kAllPieces = static_cast<std::size_t>(-1);
// The most pieces a list or record file read whole may hold: far more than any real list. A file with more
// counts as one that cannot be read (kTooManyPiecesError), so that a file of blank lines cannot fill memory.
inline constexpr std::size_t kListFilePieceLimit = 100'000;
// Why a list file was refused: it holds more than kListFilePieceLimit pieces. Not an errno value.
inline constexpr int kTooManyPiecesError = 0x10001;

// One piece of a file as read: its text without the line end, and the bytes it came from (line end included,
// CR LF as in the file), so that a rewrite can keep it byte for byte.
struct ListFilePiece {
  std::string text;
  std::string bytes;
};

struct ListFilePieces {
  std::vector<ListFilePiece> pieces;
  // 0 when the file was read (up to maxPieces); else why it counts as absent, an errno value: ENOENT when there
  // is no file, EACCES when it cannot be read, EINVAL or EISDIR when it is no regular file, EFBIG when it is
  // larger than any data file (refused by its size, before it is read), kTooManyPiecesError when a whole read
  // finds more than kListFilePieceLimit pieces.
  int error = 0;
  // The file ends in a line without a line end that is shorter than a piece: anything written after it needs
  // a line end first.
  bool openLastLine = false;
  // The file opens with a UTF-8 byte-order mark, read as nothing: no piece holds it, in its text or its bytes,
  // and a rewrite puts it back in front.
  bool byteOrderMarked = false;
};

// `content` cut into pieces as the file reader cuts a file; no pieces and kTooManyPiecesError when a whole read
// (maxPieces == kAllPieces) finds more than kListFilePieceLimit.
ListFilePieces SplitListFilePieces(std::string_view content, std::size_t bufferSize = kListFileBufferSize,
                                   std::size_t maxPieces = kAllPieces);
ListFilePieces ReadListFilePieces(const std::filesystem::path& path, std::size_t bufferSize = kListFileBufferSize,
                                  std::size_t maxPieces = kAllPieces);

// The lines of the file, each cut at its line feed; nullopt when the file counts as absent, and then *error
// (when given) says why (ListFilePieces::error). Reading stops after maxPieces pieces.
std::optional<std::vector<std::string>> ReadListFileLines(const std::filesystem::path& path,
                                                          std::size_t bufferSize = kListFileBufferSize,
                                                          std::size_t maxPieces = kAllPieces, int* error = nullptr);

struct FileRecord {
  std::string separator;           // the separator line that opens the record
  std::vector<std::string> lines;  // lines 1, 2, ... of the record
};

// A record file split into records. Every separator line opens a record except a last line that is a
// separator (the closing one); lines before the first separator belong to no record.
struct RecordFileContent {
  std::vector<std::string> leadingLines;
  std::vector<FileRecord> records;
};

RecordFileContent SplitRecords(const std::vector<std::string>& lines);
// The key line of each record of the pieces (split as SplitRecords splits), empty for a record without it.
std::vector<std::string> RecordKeysOf(const ListFilePieces& file, int keyLine);
// The file text, LF line ends, always closed by a separator line.
std::string JoinRecords(const RecordFileContent& content);
std::string JoinLines(const std::vector<std::string>& lines);

// Line `number` of a record (1 = first after the separator), empty when the record is shorter.
const std::string& RecordLine(const FileRecord& record, int number);

// The entries of a line list, in file order; empty when the file counts as absent.
std::vector<std::string> LoadListFile(const std::filesystem::path& path);

// The key line of every record, in file order (an empty entry for a record without it).
std::vector<std::string> LoadRecordKeys(const std::filesystem::path& path, int keyLine,
                                        std::size_t bufferSize = kListFileBufferSize);

// True when piece `index` of `file` is a line the buffer cut: it ends without a line end and more of the file
// follows. A line of bufferSize - 2 characters arrives whole with its line end; a longer one in pieces.
bool IsCutPiece(const ListFilePieces& file, std::size_t index);

// The first of lines 0..lastLine of the record whose separator is piece `separator` of `file` that is cut
// (IsCutPiece): the lines after it are shifted. Line 0, the separator, counts as cut also when it is the rest of
// a line cut before it. None when no line is.
std::optional<int> FirstCutRecordLine(const ListFilePieces& file, std::size_t separator, int lastLine);

// A record as found: lines 0..lastLine (line 0 is its separator; lines the record lacks are empty), and the
// first of them read as a piece of a longer line (FirstCutRecordLine).
struct FoundRecord {
  std::vector<std::string> lines;
  std::optional<int> cutLine;
};

// The first record whose key line equals `key` exactly (letter case counts); nullopt when none matches.
std::optional<FoundRecord> FindRecordAsRead(const std::filesystem::path& path, const std::string& key, int keyLine,
                                            int lastLine, std::size_t bufferSize = kListFileBufferSize);
// Its lines alone.
std::optional<std::vector<std::string>> FindRecordByKey(const std::filesystem::path& path, const std::string& key,
                                                        int keyLine, int lastLine,
                                                        std::size_t bufferSize = kListFileBufferSize);
