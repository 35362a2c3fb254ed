// Every list and record editor of the program, by the name its tests give it, with the set-up it runs with.
#pragma once

#include <vector>

#include "chemcore/record_list_editor.h"

struct NamedListEditor {
  const char* name;
  RecordListEditorConfig config;
};

std::vector<NamedListEditor> EveryListEditor();
