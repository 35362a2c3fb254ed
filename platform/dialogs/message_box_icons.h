// The four message box icons, drawn with pens and brushes into a 32 x 32 square.
#pragma once

#include "platform/types.h"

// `icon` is MB_ICONHAND, MB_ICONQUESTION, MB_ICONEXCLAMATION or MB_ICONINFORMATION; anything else draws nothing.
void DrawMessageBoxIcon(HDC dc, int left, int top, UINT icon);
