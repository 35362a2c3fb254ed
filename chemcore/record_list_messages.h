// Message-box texts of the list editors (caption "TREBIN", OK button), English when LanguageCode is 44.
#pragma once

#include <string>
#include <string_view>

#include "chemcore/language.h"

// The selection and duplicate texts of one editor, in both languages.
struct ListEditorMessages {
  std::string_view selectionEnglish;
  std::string_view selectionNorwegian;
  std::string_view duplicateEnglish;
  std::string_view duplicateNorwegian;
};

// The texts of the equation and named-formula lists.
extern const ListEditorMessages kEquationListMessages;

std::string SelectionMessage(const ListEditorMessages& messages);
std::string DuplicateMessage(const ListEditorMessages& messages);

// A Before, After or Replace whose key field (the equation, the name, the word) is empty.
std::string EmptyKeyMessage(int languageCode = LanguageCode);

// A data file that could not be rewritten; `name` is its path relative to the working folder.
std::string WriteErrorMessage(std::string_view name);
// The same with the reason, an errno value (0 for none), on a line of its own under the text.
std::string WriteErrorMessage(std::string_view name, int reason);

// A data file that could not be written where there was no old file: the same without the line about it.
std::string NewFileWriteErrorMessage(std::string_view name, int reason);

// Why a file could not be written or read, for a message box: "Permission denied." / "Ingen tilgang.". A
// window that speaks only Norwegian passes its language.
std::string FileErrorReason(int reason, int languageCode = LanguageCode);
// `text` with the reason (0 for none) on a line of its own under it.
std::string WithFileErrorReason(std::string text, int reason, int languageCode = LanguageCode);

// The entry an edit was to change is no longer in the file, which another program changed: nothing was
// written and the list has been read again.
std::string ChangedElsewhereMessage(std::string_view name, int languageCode = LanguageCode);
// The entry an edit was to change is still in the file, but another program changed it: nothing was written,
// the list has been read again and the dialog shows the entry as it is now.
std::string EntryChangedElsewhereMessage(std::string_view name, int languageCode = LanguageCode);
// The entry the user picked to show is no longer in the file, which another program changed: the list has been
// read again.
std::string PickedEntryGoneMessage(std::string_view name, int languageCode = LanguageCode);
