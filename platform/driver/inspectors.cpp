#include "platform/driver/inspectors.h"

namespace {
DriverInspectors& Inspectors() {
  static DriverInspectors inspectors;
  return inspectors;
}
}  // namespace

void SetDriverInspectors(const DriverInspectors& inspectors) { Inspectors() = inspectors; }
const DriverInspectors& GetDriverInspectors() { return Inspectors(); }
