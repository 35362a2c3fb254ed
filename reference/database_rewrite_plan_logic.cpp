#include "reference/database_rewrite_plan_logic.h"

#include <algorithm>

namespace {

constexpr int kRecordFileLines = 200;  // the separator, 197 field lines, the data sheet, an empty line

// What follows a record in the open file: another record, the closing separator or the end of the file.
enum class Follower { kRecord, kClosing, kEnd };
Follower FollowerOf(int fd, const RecordSpan& span) {
  DataFileLines lines(fd, span.end);
  std::string_view line;
  if (!lines.Next(line)) return Follower::kEnd;
  return lines.Next(line) ? Follower::kRecord : Follower::kClosing;
}

// Where the record's lines past the 200 the program writes begin (its end when it has no more): the line
// feeds counted, so that a line longer than the reader's pieces counts once.
std::uint64_t AfterWrittenLines(int fd, const RecordSpan& span) {
  DataFileLines lines(fd, span.begin);
  std::string_view line;
  int feeds = 0;
  while (feeds < kRecordFileLines && lines.NextOffset() < span.end && lines.Next(line)) {
    if (line.back() == '\n') ++feeds;
  }
  return std::min(lines.NextOffset(), span.end);
}

// The new file: the old one up to `headEnd`, the text, the old one from `tailBegin` to its end.
void CutPlan(RewritePlan& plan, std::uint64_t headEnd, std::uint64_t tailBegin, std::uint64_t size) {
  plan.placeOffset = headEnd;
  const std::uint64_t copiedHead = std::min(headEnd, size);
  if (copiedHead > 0) plan.pieces.push_back({0, copiedHead, {}});
  if (!plan.text.empty()) plan.pieces.push_back({0, 0, plan.text});
  if (tailBegin < size) plan.pieces.push_back({tailBegin, size - tailBegin, {}});
}

// The record and a closing separator at the end of a file that has none, on a line of their own.
void PlanAppend(int fd, std::uint64_t size, int number, RewritePlan& plan) {
  plan.place = number;
  std::uint64_t at = size;
  if (!StartsLine(fd, size)) {
    plan.text.insert(0, 1, '\n');
    ++at;
  }
  plan.text += "\\\n";
  CutPlan(plan, at, size, size);
}

// The record in front of the separator line at `offset`.
void PlanInsertAt(std::uint64_t offset, std::uint64_t size, int number, RewritePlan& plan) {
  plan.place = number;
  CutPlan(plan, offset, offset, size);
}

}  // namespace

void PlanInsertBefore(const NumberedRecord& record, std::uint64_t size, RewritePlan& plan) {
  PlanInsertAt(record.span.begin, size, record.number, plan);
}

void PlanInsertAfter(int fd, const NumberedRecord& record, std::uint64_t size, RewritePlan& plan) {
  if (FollowerOf(fd, record.span) == Follower::kEnd) return PlanAppend(fd, size, record.number + 1, plan);
  PlanInsertAt(record.span.end, size, record.number + 1, plan);
}

void PlanInsertIntoEmpty(int fd, const DataFileSummary& summary, std::uint64_t size, RewritePlan& plan) {
  if (!summary.closed) return PlanAppend(fd, size, 1, plan);
  PlanInsertAt(summary.closingOffset, size, 1, plan);
}

void PlanOverwrite(int fd, const NumberedRecord& record, std::uint64_t size, RewritePlan& plan) {
  plan.place = record.number;
  CutPlan(plan, record.span.begin, AfterWrittenLines(fd, record.span), size);
}

void PlanDelete(int fd, const NumberedRecord& record, std::uint64_t size, RewritePlan& plan) {
  plan.place = record.number;
  const bool last = FollowerOf(fd, record.span) != Follower::kRecord;
  if (record.number == 1 && last) {
    plan.text = "\\\n" + std::string(199, '\n') + "\\\n";
    return CutPlan(plan, record.span.begin, size, size);
  }
  plan.placeInFile = !last;
  CutPlan(plan, record.span.begin, record.span.end, size);
}
