// A bitmap resource that does not exist is reported once per run, after the message being handled (a box
// raised inside a paint would repaint and raise more).
#pragma once

#include <string_view>

// Message 4004 with the name, owned by the window active when it shows.
void ReportMissingBitmap(std::string_view bitmap_name);
