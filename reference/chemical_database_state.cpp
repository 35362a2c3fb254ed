#include "reference/chemical_database_state.h"

#include "chemcore/language.h"
#include "settings/settings.h"

std::string DataSheetBuffer;
std::int32_t DataSheetSyncState = 0;
std::int32_t DataSheetResultFlags = 0;
std::array<std::string, 3> HazardCodes;
std::string QuickEditText;
std::int32_t QuickEditPending = 0;
ChemDbCursor ChemDatabaseCursor;

ChemDbContext CurrentChemDbContext() {
  ChemDbContext context;
  context.languageCode = LanguageCode;
  context.write.parseType = DbFormulaParseType;
  context.write.quiet = DbFormulaParseFlag ? 1 : 0;
  context.write.autoFormulaMass = DbAutoFormulaMass == 1;
  context.keyLine = DbSearchKeyLine;
  context.tolerance = DbSearchTolerance;
  return context;
}
