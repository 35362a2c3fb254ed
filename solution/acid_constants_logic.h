// The acid/base constants editor's file "acconst.dat": one record per acid or base, lines 1 formula (the key),
// 2 English and 3 Norwegian name, 4 and 5 empty, 6 "H3O+" or "OH-", 7 the conjugate species, 8 Ka or Kb,
// 9 temperature in degrees Celsius. The dissociation is formula + H2O = conjugate + line 6. pK is not stored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "chemcore/record_list_editor.h"
#include "solution/dissociation_balance_logic.h"

struct AcidConstantsFields {
  std::string formula, englishName, norwegianName, ion, conjugate, k, temperature, pk;
};

RecordListEditorConfig AcidConstantsEditorConfig();

// "H3O+" or "OH-" typed as the conjugate changes place with the ion field's text.
void PutWaterIonFirst(AcidConstantsFields& fields);

// The messages of the checks an addition makes before the list is touched, in order: formula + H2O must give
// conjugate + ion as written, K must be a number above 0, the temperature and pK numbers (all may be empty) and
// a pK alone must give a K, and no field may be longer than its line is stored. Empty when the record may be
// stored.
std::vector<std::string> CheckAcidConstantsRecord(const AcidConstantsFields& fields, const BalanceLimits& limits);

// Lines 1-9 of the record to store: K without blanks, or from pK when K is empty; line 5 empty.
std::vector<std::string> AcidConstantsRecordLines(const AcidConstantsFields& fields);

// Convert K<->pK: pK = -log10 K from a K that is given, else K = 10^-pK from a pK; neither: nothing. A value
// that gives no number above 0 empties both fields and brings the number message.
struct KConversion {
  std::optional<std::string> k, pk;  // new field texts
  std::string message;
};
KConversion ConvertKAndPK(const std::string& kText, const std::string& pkText);
