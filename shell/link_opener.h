// Web and mail addresses handed to the desktop, which opens the browser or the mail program.
#pragma once

#include <string>

// Opens `target` with the desktop's program; whether that worked is not looked at.
void OpenLink(const std::string& target);

// What opens links instead of the desktop (tests record them); null puts the desktop back.
using LinkOpener = void (*)(const std::string& target);
void SetLinkOpener(LinkOpener opener);
