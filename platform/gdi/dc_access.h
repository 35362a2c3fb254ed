// How the drawing functions read a device context's selected objects.
#pragma once

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/painter.h"

PenSpec CurrentPen(const DeviceContext& dc);
FillSpec CurrentFill(const DeviceContext& dc);
FillSpec BrushFill(HBRUSH brush);
// The selected font, or null when none could be realised.
const FontObject* CurrentFont(const DeviceContext& dc);
