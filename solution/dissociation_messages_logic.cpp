/*
 * Turns a dissociation balance result into message-box text in the current language. kBalanced
 * gives an empty string, and the two failing results each get their own box. For editor use, a
 * refusal notice is put in front of the box text.
 */
#include "solution/dissociation_messages_logic.h"

#include "base/cp1252_literal.h"
#include "chemcore/language.h"

namespace {

// English only when LanguageCode equals kLanguageEnglish; every other code gets the Norwegian
// text.
std::string InLanguage(const char* english, const char* norwegian) {
  return LanguageCode == kLanguageEnglish ? english : norwegian;
}

}  // namespace

std::string DissociationMessage(DissociationBalance result, MessageUse use) {
  std::string text;
  if (result == DissociationBalance::kOtherCoefficients) {
    text = InLanguage("BALANCE ERROR IN DISSOC. EXPR.\n\nDissoc. expr. not in balance!",
                      "BALANSERINGSFEIL I DISSOSIASJONSUTTRYKKET\n\nTREBIN har registrert at "
                      "dissosiasjonsutrykket inneholder feile koeffisienter.!");
  } else if (result == DissociationBalance::kUnbalanceable) {
    text = InLanguage(
        "FORMULA ERROR OR UNSOLVED DISSOC. EXPR.\n\nPossible errors:\n1) Unknown/missing token/symbols in dissoc. "
        "expr.\n2) Dissoc. expr. not in balance.",
        "FORMELFEIL I ELLER ULØSBART DISSOSIASJONSUTTRYKK\n\nFølgende feil er sannsynlig\n1) "_cp
        "Ukjente/manglende tegn/symboler i et eller flere av dissosiasjonsutrykkets felter.\n2) "
        "Dissosiasjonsutrykket er ikke balansert."_cp);
  }
  // An empty text (kBalanced) stays empty even for editors, so the refusal prefix never appears on
  // its own.
  if (text.empty() || use == MessageUse::kDialog) return text;
  return InLanguage("ILLEGAL ADD/REPLACE! ", "INGEN LAGRING! ") + text;
}
