// Client forms: the class library's form view builds its window with the dialog code.
#pragma once

#include "platform/types.h"

// A child dialog window from a template, with `style` and `id` in place of the template's style; the form's
// client size is the template's. Null when the template is missing or the window cannot be created.
HWND CreateFormFromTemplate(const char* template_name, HWND parent, DWORD style, UINT id, SIZE* client_size);
// Hands the form functions to the form view (InstallDialogHooks does it before main).
void InstallFormViewHooks();
