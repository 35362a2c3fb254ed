// A System V shared-memory segment that the X server reads images from (MIT-SHM). It is marked for removal as
// soon as both sides have attached it, so the system frees it however the program ends.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>

#include "platform/x11/xlib.h"
#include <X11/extensions/XShm.h>

// True for a display on this machine (":0", "unix:0", a socket path): only there is memory shared.
bool IsLocalDisplayName(std::string_view name);

// Asks the server to attach the segment `info` names and waits for its answer: false when it refused
// (BadAccess and the like), which is caught rather than reported.
bool AttachOnServer(Display* display, XShmSegmentInfo* info);

class SharedSegment {
 public:
  // Null when the display cannot share memory with us: remote, without the extension, or the segment
  // refused (shmget, shmat or the server's attach).
  static std::unique_ptr<SharedSegment> Create(Display* display, std::size_t bytes);
  ~SharedSegment();
  SharedSegment(const SharedSegment&) = delete;
  SharedSegment& operator=(const SharedSegment&) = delete;

  char* data() const { return info_.shmaddr; }
  std::size_t size() const { return size_; }
  XShmSegmentInfo* info() { return &info_; }

 private:
  SharedSegment(Display* display, std::size_t size) : display_(display), size_(size) {}

  Display* display_;
  std::size_t size_;
  XShmSegmentInfo info_{};
};
