#include "chemcore/record_list_messages.h"

#include "base/cp1252_literal.h"
#include "chemcore/language.h"

namespace {

bool English() { return LanguageCode == kLanguageEnglish; }

}  // namespace

const ListEditorMessages kEquationListMessages = {
    "MISSING HIGHLIGHT\n\nOne of the list box elements must be\nhighlighted during add/delete!",
    "LISTETILFØRINGSFEIL\n\nEtt listeelement må være merket\nved listetilføyning!"_cp,
    "DUPLICATION WARNING\n\nIllegal attempt to duplicate existing\nlist box equation!\n\n",
    "DUPLIKASJONSADVARSEL\n\nForsøk på å tilføre listen en ligning\nsom fra før befinner seg i listen!\n\n"_cp,
};

std::string SelectionMessage(const ListEditorMessages& messages) {
  return std::string(English() ? messages.selectionEnglish : messages.selectionNorwegian);
}

std::string DuplicateMessage(const ListEditorMessages& messages) {
  return std::string(English() ? messages.duplicateEnglish : messages.duplicateNorwegian);
}

std::string WriteErrorMessage(std::string_view name) {
  if (English())
    return "WRITE ERROR\n\nThe file could not be updated:\n" + std::string(name) + "\n\nThe old file is kept.";
  return "SKRIVEFEIL\n\nFilen kunne ikke oppdateres:\n" + std::string(name) + "\n\nDen gamle filen er beholdt.";
}
