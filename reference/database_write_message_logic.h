// What the chemical database dialog says when a record operation wrote nothing: the file and why, that
// another program changed the file under it, that the record has no name, or that no record is shown to
// overwrite or delete.
#pragma once

#include <string>

#include "reference/database_engine_logic.h"

std::string ChemDbWriteFailureMessage(const ChemDbWriteResult& result);

// Save and overwrite refuse a record whose name is empty, in the database's language.
std::string ChemDbNoNameMessage(int languageCode);

// Overwrite (kOverwrite) and delete (kDelete) refuse when the fields show no record of the database (emptied
// for a new one, or none to show), in its language.
std::string ChemDbNoRecordShownMessage(ChemDbOperation operation, int languageCode);
