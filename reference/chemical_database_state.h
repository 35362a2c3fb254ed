// What the chemical database dialog, the data-sheet editor and the quick-edit window share while the program
// runs: the record's data sheet and hazard codes, the hand-over states, and the engine's cursor.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "reference/database_engine_logic.h"

// The data sheet of the record shown: ten sections each followed by '|', line breaks CR LF.
extern std::string DataSheetBuffer;
// 0 the editor is closed, 1 open and idle, 2 asked to load DataSheetBuffer, 3 storing into it.
extern std::int32_t DataSheetSyncState;
// What the stores since the shown record was loaded did: 1 a '|' became '#', 2 a section was emptied, 3 both;
// read and cleared when a save asks.
extern std::int32_t DataSheetResultFlags;
// Health, fire and environment hazard codes of the record shown ("Tx" for T+, "Fx" for F+).
extern std::array<std::string, 3> HazardCodes;
// The phrases handed from the quick-edit window, and 1 until the editor has appended them.
extern std::string QuickEditText;
extern std::int32_t QuickEditPending;

extern ChemDbCursor ChemDatabaseCursor;

// The engine's settings as the program holds them now (working folder, language, settings lines).
ChemDbContext CurrentChemDbContext();
