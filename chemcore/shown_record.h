// What a dialog showed of a stored record, so that a save writes each line the user did not change as the file
// holds it: the blanks, number forms and bytes of a hand-made file survive an edit of another line.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct ShownRecord {
  std::vector<std::string> stored;  // lines 1, 2, ... as read
  // What the dialog held for each line when it showed the record; nullopt for a line it holds nothing of.
  std::vector<std::optional<std::string>> held;
};

// `lines` with each line whose `heldNow` equals what the dialog held when it showed `shown` put back to the
// stored text.
void KeepUnchangedLines(std::vector<std::string>& lines, const std::vector<std::optional<std::string>>& heldNow,
                        const ShownRecord& shown);

// A record shown from `stored` whose lines the dialog holds as `built` (the lines it would store), all but the
// lines `notHeld` (1 = the first).
ShownRecord ShownBuiltRecord(std::vector<std::string> stored, const std::vector<std::string>& built,
                             const std::vector<int>& notHeld);
