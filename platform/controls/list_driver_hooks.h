// What the test driver asks of list boxes and combo boxes: their items, and choosing one as a user's click
// does (focus first, a combo's drop-down notice, the selection notice only when the selection changes).
#pragma once

void InstallListDriverHooks();
