// The platform's own texts (open-file and print dialogs, message-box buttons and their complaints) in the
// program's language: Norwegian when the program speaks it, English otherwise.
#pragma once

#include "platform/types.h"

enum class SystemLanguage { kEnglish, kNorwegian };

// The program tells which language it speaks; asked each time a text is shown. English without a source.
void SetSystemLanguageSource(SystemLanguage (*source)());

// `english` as shown in the current language: itself, or its Norwegian text (Windows-1252).
const char* SystemText(const char* english);

// The caption and control texts of one of the platform's dialogs, each shown through SystemText.
void ShowSystemDialogTexts(HWND dialog);
