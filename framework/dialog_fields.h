// What every dialog shares: reading and writing its fields, text limits, the English texts set over the
// template's Norwegian ones, message boxes and the hourglass.
#pragma once

#include <initializer_list>
#include <span>
#include <string>

#include "platform/afx/wnd.h"

std::string FieldText(const CWnd& dialog, int id);
void SetFieldText(const CWnd& dialog, int id, const std::string& text);
// True when the user changed the field's text since the program last set it or since the last call. A rule
// run when a field loses the focus applies to an edited field only: tabbing through a dialog changes nothing.
bool TakeFieldEdit(const CWnd& dialog, int id);
// Typing and pasting stop at `bytes`.
void LimitFieldText(const CWnd& dialog, std::initializer_list<int> ids, int bytes);

struct EnglishText {
  int id;
  const char* text;
};
// The caption and the control texts, only when LanguageCode is 44.
void SetEnglishTexts(CWnd& dialog, const char* caption, std::span<const EnglishText> texts);

// A box with caption "TREBIN" and an OK button over the dialog; nothing when `text` is empty.
void ShowTrebinMessage(const CWnd& dialog, const std::string& text);

// The hourglass while a computation runs, the arrow again afterwards.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};
