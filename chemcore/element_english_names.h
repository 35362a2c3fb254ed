// English element names where they differ from the table name; nullptr elsewhere.
#pragma once

#include <array>

#include "chemcore/element_tables.h"

extern const std::array<const char*, kElementCount> EnglishElementNameTable;
