#include "shell/link_opener.h"

#include "platform/shell_open.h"

namespace {
LinkOpener g_opener = nullptr;
}

bool OpenLink(const std::string& target) { return g_opener ? g_opener(target) : ShellOpen(target); }

void SetLinkOpener(LinkOpener opener) { g_opener = opener; }
