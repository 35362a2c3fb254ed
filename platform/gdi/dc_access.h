// How the drawing functions read a device context's selected objects and settings.
#pragma once

#include <type_traits>
#include <utility>

#include "platform/gdi/device_context.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/painter.h"

PenSpec CurrentPen(const DeviceContext& dc);
FillSpec CurrentFill(const DeviceContext& dc);
FillSpec BrushFill(HBRUSH brush);
// The selected font, or null when none could be realised.
const FontObject* CurrentFont(const DeviceContext& dc);

// One setting of the DC's state, or `unknown` for a handle that is no live DC.
template <typename T>
T StateField(HDC dc, T DcState::*field, std::type_identity_t<T> unknown) {
  DeviceContext* live = LookupDC(dc);
  return live ? live->State().*field : unknown;
}

// Replaces one setting of the DC's state and returns the old one; `unknown` for a handle that is no live DC.
template <typename T>
T ExchangeStateField(HDC dc, T DcState::*field, std::type_identity_t<T> value, std::type_identity_t<T> unknown) {
  DeviceContext* live = LookupDC(dc);
  return live ? std::exchange(live->State().*field, value) : unknown;
}
