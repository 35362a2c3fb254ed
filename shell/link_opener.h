// Web and mail addresses handed to the desktop, which opens the browser or the mail program.
#pragma once

#include <string>

// Opens `target` with the desktop's program; false when no program could be started for it (no xdg-open).
bool OpenLink(const std::string& target);

// What opens links instead of the desktop (tests record them); null puts the desktop back.
using LinkOpener = bool (*)(const std::string& target);
void SetLinkOpener(LinkOpener opener);
