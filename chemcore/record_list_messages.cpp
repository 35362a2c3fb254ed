#include "chemcore/record_list_messages.h"

#include <cerrno>
#include <cstring>

#include "base/cp1252_literal.h"
#include "base/file_lock.h"
#include "base/write_path.h"
#include "chemcore/language.h"
#include "chemcore/record_files.h"

namespace {

bool English() { return LanguageCode == kLanguageEnglish; }

struct ReasonText {
  int code;
  const char* english;
  const char* norwegian;
};

const ReasonText kReasons[] = {
    {EACCES, "Permission denied.", "Ingen tilgang."},
    {EPERM, "Permission denied.", "Ingen tilgang."},
    {ENOSPC, "The disk is full.", "Disken er full."},
    {EDQUOT, "The disk quota is used up.", "Diskkvoten er brukt opp."},
    {EROFS, "The file system is read-only.", "Filsystemet er skrivebeskyttet."},
    {ENOENT, "The file or folder does not exist.", "Filen eller mappen finnes ikke."},
    {EISDIR, "It is a folder.", "Det er en mappe."},
    {ENOTDIR, "A file stands where a folder should be.", "En fil st\xE5r der en mappe skulle v\xE6re."},
    {EINVAL, "It is not a regular file.", "Det er ikke en vanlig fil."},
    {EFBIG, "The file is too large.", "Filen er for stor."},
    {kTooManyPiecesError, "The file has too many lines.", "Filen har for mange linjer."},
    {EIO, "Input/output error.", "Inn/ut-feil."},
    {ELOOP, "Too many symbolic links.", "For mange symbolske lenker."},
    {ENAMETOOLONG, "The name is too long.", "Navnet er for langt."},
    {kForeignLinkError, "A symbolic link on its path belongs to another user.",
     "En symbolsk lenke i stien tilh\xF8rer en annen bruker."},
    {kReplacedByLinkError, "A folder on its path was replaced by a symbolic link.",
     "En mappe i stien ble byttet ut med en symbolsk lenke."},
    {kReplacedFileError, "Another program put another file in its place meanwhile.",
     "Et annet program har satt en annen fil i stedet for den i mellomtiden."},
};

// "FILE CHANGED ... name", then `english` or `norwegian`.
std::string FileChangedMessage(std::string_view name, int languageCode, std::string_view english,
                               std::string_view norwegian) {
  if (languageCode == kLanguageEnglish)
    return "FILE CHANGED\n\nThe file was changed elsewhere:\n" + std::string(name) + "\n\n" + std::string(english);
  return "FILEN ER ENDRET\n\nFilen ble endret et annet sted:\n" + std::string(name) + "\n\n" + std::string(norwegian);
}

// "FILE CHANGED ... The entry is no longer there", then `english` or `norwegian`.
std::string EntryGoneMessage(std::string_view name, int languageCode, const char* english, const char* norwegian) {
  return FileChangedMessage(name, languageCode, "The entry is no longer there" + std::string(english),
                            "Oppf\xF8ringen finnes ikke lenger" + std::string(norwegian));
}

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

std::string EmptyKeyMessage(int languageCode) {
  if (languageCode == kLanguageEnglish)
    return "EMPTY LIST ELEMENT\n\nThe list box element to be stored\nmust not be empty!";
  return "TOMT LISTEELEMENT\n\nListeelementet som skal lagres,\nkan ikke v\xE6re tomt!";
}

std::string DuplicateMessage(const ListEditorMessages& messages) {
  return std::string(English() ? messages.duplicateEnglish : messages.duplicateNorwegian);
}

std::string FileErrorReason(int reason, int languageCode) {
  const bool english = languageCode == kLanguageEnglish;
  for (const ReasonText& text : kReasons)
    if (text.code == reason) return english ? text.english : text.norwegian;
  // The C library's texts are English: the program never changes its locale.
  return std::string(english ? "" : "Systemfeil: ") + std::strerror(reason) + ".";
}

std::string WithFileErrorReason(std::string text, int reason, int languageCode) {
  if (reason != 0) text += "\n\n" + FileErrorReason(reason, languageCode);
  return text;
}

std::string WriteErrorMessage(std::string_view name, int reason) {
  return WithFileErrorReason(WriteErrorMessage(name), reason);
}

std::string ChangedElsewhereMessage(std::string_view name, int languageCode) {
  return EntryGoneMessage(name, languageCode, ". Nothing was written;\nthe list has been read again.",
                          ". Ingenting ble skrevet;\nlisten er lest p\xE5 nytt.");
}

std::string EntryChangedElsewhereMessage(std::string_view name, int languageCode) {
  return FileChangedMessage(
      name, languageCode,
      "Another program changed the entry. Nothing was written;\nthe list and the entry have been read again.",
      "Et annet program har endret oppf\xF8ringen. Ingenting ble skrevet;\nlisten og oppf\xF8ringen er lest "
      "p\xE5 nytt.");
}

std::string PickedEntryGoneMessage(std::string_view name, int languageCode) {
  return EntryGoneMessage(name, languageCode, ";\nthe list has been read again.", ";\nlisten er lest p\xE5 nytt.");
}

std::string NewFileWriteErrorMessage(std::string_view name, int reason) {
  const std::string text =
      English() ? "WRITE ERROR\n\nThe file could not be written:\n" : "SKRIVEFEIL\n\nFilen kunne ikke skrives:\n";
  return WithFileErrorReason(text + std::string(name), reason);
}

std::string WriteErrorMessage(std::string_view name) {
  if (English())
    return "WRITE ERROR\n\nThe file could not be updated:\n" + std::string(name) + "\n\nThe old file is kept.";
  return "SKRIVEFEIL\n\nFilen kunne ikke oppdateres:\n" + std::string(name) + "\n\nDen gamle filen er beholdt.";
}
