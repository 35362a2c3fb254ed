// Message-box texts of the list editors (caption "TREBIN", OK button), English when LanguageCode is 44.
#pragma once

#include <string>
#include <string_view>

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

// A data file that could not be rewritten; `name` is its path relative to the working folder.
std::string WriteErrorMessage(std::string_view name);
