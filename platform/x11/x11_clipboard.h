// The CLIPBOARD selection: owned with the program's text and served to other programs on request, or read
// from its owner with a bounded wait.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/x11/x11_connection.h"

class X11Clipboard {
 public:
  // `window` (never mapped) owns the selection and receives what is read.
  X11Clipboard(X11Connection& connection, XWindow window) : connection_(connection), window_(window) {}

  void SetText(std::string_view text, Time time);
  // Windows-1252 text; none when nobody owns the clipboard, it holds no text or the owner does not answer.
  std::optional<std::string> Text(Time time);
  // Selection requests and the loss of ownership; true when the event was one of those.
  bool HandleEvent(const XEvent& event);

 private:
  bool Serve(const XSelectionRequestEvent& request);
  // The selection converted to `target`; `answered` tells whether the owner replied at all.
  std::optional<std::string> Fetch(Atom target, Time time, bool* answered);

  X11Connection& connection_;
  XWindow window_;
  std::optional<std::string> owned_;  // Windows-1252, while we own the selection
};
