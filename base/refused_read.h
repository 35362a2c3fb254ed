// Reads of data files that the link rule refused (a link of another user's on the path, or a folder on it
// replaced by a link): handed to whoever tells the user, as they happen.
#pragma once

#include <filesystem>

using RefusedReadListener = void (*)(const std::filesystem::path& path, int reason);

// Who hears of refused reads; nullptr for nobody.
void SetRefusedReadListener(RefusedReadListener listener);

// Tells the listener when `reason` is one of the link rule's refusals; other failures are the reader's to report.
void NoteRefusedRead(const std::filesystem::path& path, int reason);
