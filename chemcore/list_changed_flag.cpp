#include "chemcore/list_changed_flag.h"

std::int32_t ListChangedFlag = 0;
