// Reads of data files that the link rule refused (a link of another user's on the path, or a folder on it
// replaced by a link), and those a reader or the open-file dialog refused and leaves to the same boxes: handed
// to whoever tells the user, as they happen.
#pragma once

#include <filesystem>

using RefusedReadListener = void (*)(const std::filesystem::path& path, int reason);

// Who hears of refused reads; nullptr for nobody.
void SetRefusedReadListener(RefusedReadListener listener);

// Tells the listener when `reason` is one of the link rule's refusals; other failures are the reader's to report.
void NoteRefusedRead(const std::filesystem::path& path, int reason);

// Tells the listener of a data file its reader could not read for any reason (a folder, a FIFO, past the size or
// line limit, the link rule); nothing for 0 or no file (ENOENT).
void NoteUnreadDataFile(const std::filesystem::path& path, int reason);

// Tells the listener of a folder that could not be listed (`reason` not 0); it gets the folder's path with a
// separator at the end.
void NoteUnlistedFolder(const std::filesystem::path& path, int reason);
