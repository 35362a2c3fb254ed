// Planning the rewrite of a data file around one record: the new file as pieces of the old one and the new
// record's text. Only the record at the operation's place and the line after it are read, so a plan costs the
// same in a file of any size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/atomic_file.h"
#include "reference/database_file_scan_logic.h"

// A record of an open data file with its number; none in a file without records.
struct NumberedRecord {
  bool found = false;
  RecordSpan span{};
  int number = 0;
};

struct RewritePlan {
  std::vector<RewritePiece> pieces;
  std::string text;               // the new record (or the empty one), which the pieces point into
  std::uint64_t placeOffset = 0;  // where the record at the operation's place starts in the new file
  bool placeInFile = true;        // false when a delete removed the file's last record
  int place = 0;                  // the number of the record at the operation's place
};

// Plans for the open file `fd` of `size` bytes, with `plan.text` holding the new record (empty for a delete).
// An insert in front of `record`, after it, or into a file without records, of which `summary` is the scan to
// its end: there the record goes in front of the closing separator, or with one at the end of the file.
void PlanInsertBefore(const NumberedRecord& record, std::uint64_t size, RewritePlan& plan);
void PlanInsertAfter(int fd, const NumberedRecord& record, std::uint64_t size, RewritePlan& plan);
void PlanInsertIntoEmpty(int fd, const DataFileSummary& summary, std::uint64_t size, RewritePlan& plan);
// `record` replaced by the new record; the lines the record holds after its 200th stay as they stand.
void PlanOverwrite(int fd, const NumberedRecord& record, std::uint64_t size, RewritePlan& plan);
// `record` removed; deleting a file's only record leaves one empty record.
void PlanDelete(int fd, const NumberedRecord& record, std::uint64_t size, RewritePlan& plan);
