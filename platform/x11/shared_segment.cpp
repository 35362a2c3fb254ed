/*
 * Creates a System V segment, attaches it here and on the X server, and owns both attachments
 * until destruction. AttachOnServer swaps in TrapError around one synchronous attach, so a refusal
 * is recorded in the file-wide trapped_error instead of reaching the default error handler.
 */
#include "platform/x11/shared_segment.h"

#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

int trapped_error = 0;

int TrapError(Display*, XErrorEvent* event) {
  trapped_error = event->error_code;
  return 0;
}

}  // namespace

bool IsLocalDisplayName(std::string_view name) {
  return name.starts_with(':') || name.starts_with("unix:") || name.starts_with('/');
}

bool AttachOnServer(Display* display, XShmSegmentInfo* info) {
  XSync(display, False);  // earlier requests' errors go to the usual handler
  trapped_error = 0;
  // The error handler is process-wide; the old one comes back as soon as the second XSync has
  // fetched the attach's error, if there was one.
  auto previous = XSetErrorHandler(&TrapError);
  XShmAttach(display, info);
  XSync(display, False);
  XSetErrorHandler(previous);
  return trapped_error == 0;
}

std::unique_ptr<SharedSegment> SharedSegment::Create(Display* display, std::size_t bytes) {
  const char* name = DisplayString(display);
  if (!name || !IsLocalDisplayName(name) || !XShmQueryExtension(display)) return nullptr;
  XShmSegmentInfo info{};
  info.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
  if (info.shmid < 0) return nullptr;
  void* address = shmat(info.shmid, nullptr, 0);
  if (address == reinterpret_cast<void*>(-1)) {
    shmctl(info.shmid, IPC_RMID, nullptr);
    return nullptr;
  }
  info.shmaddr = static_cast<char*>(address);
  info.readOnly = True;
  const bool attached = AttachOnServer(display, &info);
  // Marked for removal whether or not the server attached: the system frees it after the last
  // detach, which for a refused attach is the shmdt just below.
  shmctl(info.shmid, IPC_RMID, nullptr);
  if (!attached) {
    shmdt(info.shmaddr);
    return nullptr;
  }
  std::unique_ptr<SharedSegment> segment(new SharedSegment(display, bytes));
  segment->info_ = info;
  return segment;
}

SharedSegment::~SharedSegment() {
  XShmDetach(display_, &info_);
  shmdt(info_.shmaddr);
}
