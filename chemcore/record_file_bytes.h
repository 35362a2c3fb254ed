// A list or record file cut into the parts a list edit moves as wholes (an entry of a line list, a record of a
// record file), each part the bytes it was read from. Rebuilding the file from these parts keeps every entry
// the edit did not change byte for byte, whatever the reading rule made of its lines: a 300-character line read
// in two pieces is written back as the one line it was, a CR LF file keeps its CR LF.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chemcore/record_files.h"

struct FilePart {
  std::string bytes;
  bool openEnd = false;  // ends in the file's last line, which has no line end
};

// One part per line: the pieces of a line the buffer cut (IsCutPiece) stay together.
std::vector<FilePart> LineListParts(const ListFilePieces& file);

// The parts of a record file: the lines before the first record, one part per record (its separator line and
// the lines up to the next separator) and the closing separator line ("\\" and a line end when the file lacks
// one), split as SplitRecords splits the lines.
struct RecordFileParts {
  FilePart leading;
  std::vector<FilePart> records;
  FilePart closing;
};
RecordFileParts SplitRecordParts(const ListFilePieces& file, std::string_view lineEnd);

// The line end new text is written with: the file's own ("\r\n" when its first line ends so), else "\n".
std::string_view FileLineEnd(const ListFilePieces& file);

// New lines as a part: {"\\", "H2O"} becomes "\\\nH2O\n".
FilePart NewLinesPart(const std::vector<std::string>& lines, std::string_view lineEnd);

// The parts one after the other; a part with an open end gets `lineEnd` when anything follows it. Reading the
// result gives the parts again.
std::string JoinParts(const std::vector<FilePart>& parts, std::string_view lineEnd);
