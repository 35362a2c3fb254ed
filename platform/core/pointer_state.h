// The pointer's and keyboard's current state. Internal to the core.
#pragma once

#include <array>
#include <optional>

#include "platform/core/input.h"

struct PointerState {
  POINT position;
  std::array<bool, 256> async_keys{};    // as injected
  std::array<bool, 256> message_keys{};  // as of the message being handled
  // The last button press, for double clicks.
  struct Press {
    HWND window;
    MouseButton button;
    POINT point;
    DWORD time;
  };
  std::optional<Press> last_press;
};

PointerState& ThePointer();
void ResetPointerState();
