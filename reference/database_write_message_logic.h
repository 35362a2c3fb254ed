// What the chemical database dialog says when a record operation wrote nothing: the file and why, or that
// another program changed the file under it.
#pragma once

#include <string>

#include "reference/database_engine_logic.h"

std::string ChemDbWriteFailureMessage(const ChemDbWriteResult& result);
