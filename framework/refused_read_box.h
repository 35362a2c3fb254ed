// Data files the link rule kept from being read, and those a reader refused and told here (and folders the
// open-file dialog could not list), are told in a box over the window active when it shows, after the message
// being handled (a box raised inside a read would run its loop there): which file and why.
#pragma once

#include <string>
#include <vector>

struct RefusedRead {
  std::string name;  // as the box shows it: relative to the working folder when inside it; a folder's ends in "/"
  int reason;        // kForeignLinkError, kReplacedByLinkError or the reader's reason (EISDIR, EFBIG, ...)
};

// Makes every refused read of the run come to the user in such a box; the reads refused together in one box.
// A file is told once per thing the user does: read and refused again before the user's next press (a window
// that refills when the box gives the focus back), it is not told again.
void TellRefusedReadsInBoxes();

// The box text in the program's language: the file and the reason (a passed limit as the list readers say it),
// each file on a line of its own when several.
std::string RefusedReadsText(const std::vector<RefusedRead>& reads);
