// Message-box texts that the solubility and weak acid/base dialogs and their data editors share, English when
// LanguageCode is 44 and Norwegian otherwise.
#pragma once

#include <string>

#include "solution/dissociation_balance_logic.h"
#include "solution/electro_thermo_numbers_logic.h"  // IllegalNumberMessage

// The box for a dissociation equation that does not balance as written; empty when it does. The editors put
// "ILLEGAL ADD/REPLACE! " / "INGEN LAGRING! " in front.
enum class MessageUse { kDialog, kEditor };
std::string DissociationMessage(DissociationBalance result, MessageUse use);
