#include "platform/core/backend.h"

#include "platform/headless/headless_backend.h"

namespace {
Backend* g_backend = nullptr;
}

Backend& CurrentBackend() {
  static HeadlessBackend headless;
  return g_backend ? *g_backend : headless;
}

void SetBackend(Backend* backend) { g_backend = backend; }
