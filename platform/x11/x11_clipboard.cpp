/*
 * Owns and reads the X CLIPBOARD selection through the never-mapped helper window. SetText claims
 * ownership with an event time and keeps the text only if the server confirms it. HandleEvent
 * answers other programs' SelectionRequest events through Serve and drops the kept text on
 * SelectionClear. Text returns the kept copy while this window owns the selection; otherwise Fetch
 * asks the owner for UTF-8 and then, only if the owner answered, for Latin-1.
 */
#include "platform/x11/x11_clipboard.h"

#include <chrono>

#include "platform/x11/clipboard_text.h"

namespace {

// Fetch gives up after this long without a SelectionNotify, so an owner that never replies stalls
// the calling thread for at most a second per target.
constexpr auto kOwnerAnswerWait = std::chrono::milliseconds(1000);
// XGetWindowProperty takes its length in 32-bit units, hence the division by 4 where it is used.
constexpr long kLargestRead = 16 * 1024 * 1024;

// The largest property one request can carry, with room for the request itself.
std::size_t LargestReply(Display* display) {
  // Both sizes are in 4-byte units; the extended size is 0 when the server lacks BIG-REQUESTS. For
  // example, 65535 units gives 262140 bytes, and minus 1024 that leaves 261116.
  long units = XExtendedMaxRequestSize(display);
  if (units == 0) units = XMaxRequestSize(display);
  return static_cast<std::size_t>(units) * 4 - 1024;
}

}  // namespace

void X11Clipboard::SetText(std::string_view text, Time time) {
  Display* display = connection_.display();
  // The server ignores the request when the time is older than the current owner's, so ownership
  // is read back rather than assumed, and on failure the old text is dropped.
  XSetSelectionOwner(display, connection_.atoms().clipboard, window_, time);
  if (XGetSelectionOwner(display, connection_.atoms().clipboard) == window_) {
    owned_ = std::string(text);
  } else {
    owned_.reset();
  }
}

std::optional<std::string> X11Clipboard::Text(Time time) {
  Display* display = connection_.display();
  XWindow owner = XGetSelectionOwner(display, connection_.atoms().clipboard);
  if (owner == None) return std::nullopt;
  // Answered from memory: asking ourselves through the server would wait for a SelectionRequest
  // that this thread handles only after Fetch has returned.
  if (owner == window_) return owned_;
  bool answered = false;
  if (auto text = Fetch(connection_.atoms().utf8_string, time, &answered)) return FromClipboardUtf8(*text);
  // An owner that refused UTF-8 may still give Latin-1; one that did not answer is not asked again.
  if (!answered) return std::nullopt;
  if (auto text = Fetch(XA_STRING, time, &answered)) return FromClipboardLatin1(*text);
  return std::nullopt;
}

std::optional<std::string> X11Clipboard::Fetch(Atom target, Time time, bool* answered) {
  Display* display = connection_.display();
  const X11Atoms& atoms = connection_.atoms();
  // With the property cleared first, a value left from an earlier read cannot pass for this
  // answer.
  XDeleteProperty(display, window_, atoms.selection_property);
  XConvertSelection(display, atoms.clipboard, target, atoms.selection_property, window_, time);
  auto deadline = std::chrono::steady_clock::now() + kOwnerAnswerWait;
  XEvent event;
  for (;;) {
    // Only this window's SelectionNotify is taken off the queue; other events stay queued for the
    // backend's dispatch.
    if (XCheckTypedWindowEvent(display, window_, SelectionNotify, &event)) break;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return std::nullopt;
    // WaitForInput returns on any X input or wake-up, so each round re-checks the queue and
    // recomputes the time left.
    connection_.WaitForInput(static_cast<int>(left.count()));
  }
  *answered = true;
  // None: the owner answered but cannot convert to this target.
  if (event.xselection.property == None) return std::nullopt;

  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* data = nullptr;
  // Passing True deletes the property once it is read.
  if (XGetWindowProperty(display, window_, atoms.selection_property, 0, kLargestRead / 4, True, AnyPropertyType,
                         &type, &format, &count, &remaining, &data) != Success) {
    return std::nullopt;
  }
  std::optional<std::string> text;
  // Transfers in pieces (INCR) are for sizes no edit holds.
  if (data && format == 8 && type != atoms.incr) text = std::string(reinterpret_cast<char*>(data), count);
  if (data) XFree(data);
  return text;
}

bool X11Clipboard::HandleEvent(const XEvent& event) {
  // Another client took the selection, so the kept text is no longer ours to serve.
  if (event.type == SelectionClear && event.xselectionclear.window == window_) {
    owned_.reset();
    return true;
  }
  if (event.type != SelectionRequest || event.xselectionrequest.owner != window_) return false;
  const XSelectionRequestEvent& request = event.xselectionrequest;
  XEvent reply{};
  reply.xselection.type = SelectionNotify;
  reply.xselection.display = request.display;
  reply.xselection.requestor = request.requestor;
  reply.xselection.selection = request.selection;
  reply.xselection.target = request.target;
  reply.xselection.time = request.time;
  // The reply is sent even when Serve fails, with property None, so the requestor gets a refusal
  // instead of waiting. A requestor that gave no property gets the target atom as the property, as
  // in Serve.
  reply.xselection.property = Serve(request) ? (request.property ? request.property : request.target) : None;
  XSendEvent(connection_.display(), request.requestor, False, NoEventMask, &reply);
  return true;
}

bool X11Clipboard::Serve(const XSelectionRequestEvent& request) {
  const X11Atoms& atoms = connection_.atoms();
  if (!owned_ || request.selection != atoms.clipboard) return false;
  Display* display = connection_.display();
  Atom property = request.property ? request.property : request.target;
  // TARGETS lists the four targets answered here, as 32-bit atoms.
  if (request.target == atoms.targets) {
    Atom targets[] = {atoms.targets, atoms.utf8_string, atoms.text, XA_STRING};
    XChangeProperty(display, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(targets), 4);
    return true;
  }
  std::string data;
  Atom type;
  // TEXT is answered as UTF8_STRING; the property's type tells the requestor which it got.
  if (request.target == atoms.utf8_string || request.target == atoms.text) {
    data = ClipboardUtf8(*owned_);
    type = atoms.utf8_string;
  } else if (request.target == XA_STRING) {
    data = ClipboardLatin1(*owned_);
    type = XA_STRING;
  } else {
    return false;
  }
  // Text too large for one request is refused rather than split.
  if (data.size() > LargestReply(display)) return false;
  XChangeProperty(display, request.requestor, property, type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(data.data()), static_cast<int>(data.size()));
  return true;
}
