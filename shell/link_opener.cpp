#include "shell/link_opener.h"

#include "platform/shell_open.h"

namespace {
LinkOpener g_opener = nullptr;
}

void OpenLink(const std::string& target) {
  if (g_opener) {
    g_opener(target);
  } else {
    ShellOpen(target);
  }
}

void SetLinkOpener(LinkOpener opener) { g_opener = opener; }
