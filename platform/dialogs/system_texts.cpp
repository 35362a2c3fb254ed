/*
 * Translates the fixed English texts of the system dialogs and message boxes into Norwegian when
 * the installed language source asks for Norwegian. SystemText matches the exact English string
 * against a table. When nothing matches, or Norwegian is not wanted, it returns the very pointer
 * it was given. ShowSystemDialogTexts relies on that pointer identity to tell which caption and
 * control texts need replacing.
 */
#include "platform/dialogs/system_texts.h"

#include <cstring>
#include <string>

#include "base/cp1252_literal.h"
#include "platform/core/api.h"

namespace {

struct Translation {
  const char* english;
  const char* norwegian;
};

// Each English key must equal the string callers pass character for character, newlines and
// leading spaces included. The Norwegian side is Windows-1252 through the _cp literal.
constexpr Translation kNorwegian[] = {
    {"Cancel", "Avbryt"_cp},
    {"Yes", "Ja"_cp},
    {"No", "Nei"_cp},
    {"Abort", "Avbryt"_cp},
    {"Retry", "Prøv igjen"_cp},
    {"Ignore", "Ignorer"_cp},
    {"Open", "Åpne"_cp},
    {"Folder:", "Mappe:"_cp},
    {"Folders:", "Mapper:"_cp},
    {"File name:", "Filnavn:"_cp},
    {"List files of type:", "Filtype:"_cp},
    {"\nFile not found.\nCheck the file name and try again.", "\nFinner ikke filen.\nKontroller filnavnet og prøv igjen."_cp},
    {"\nPath not found.\nCheck the path and try again.", "\nFinner ikke banen.\nKontroller banen og prøv igjen."_cp},
    {"\nThe path is too long.", "\nBanen er for lang."_cp},
    {"\nThis name stands for more than one file.\nPick the file in the list.",
     "\nDette navnet står for mer enn én fil.\nVelg filen i listen."_cp},
    {"Print", "Skriv ut"_cp},
    {"Printer:", "Skriver:"_cp},
    {"Copies:", "Kopier:"_cp},
    {"Save as PDF", "Lagre som PDF"_cp},
    {"The number of copies must be from 1 to 999.", "Antall kopier må være fra 1 til 999."_cp},
    {"Type the name of the PDF file.", "Skriv inn navnet på PDF-filen."_cp},
    {"\nThis folder does not exist.", "\nDenne mappen finnes ikke."_cp},
    {"\nThis names a folder, not a file.\nType the name of the PDF file.",
     "\nDette er navnet på en mappe, ikke på en fil.\nSkriv inn navnet på PDF-filen."_cp},
    {" already exists.\nDo you want to replace it?", " finnes allerede.\nVil du erstatte den?"_cp},
    {"The printer cannot be used.", "Skriveren kan ikke brukes."_cp},
    {"The print server did not answer, so no printer can be chosen.\nThe document can still be saved as PDF.",
     "Utskriftstjeneren svarte ikke, så ingen skriver kan velges.\nDokumentet kan likevel lagres som PDF."_cp},
    {"The printer did not answer.", "Skriveren svarte ikke."_cp},
    {"The printing program lp was not found.", "Utskriftsprogrammet lp ble ikke funnet."_cp},
    {"The printing program lp could not be started.", "Utskriftsprogrammet lp kunne ikke startes."_cp},
    {"The printing program lp was stopped.", "Utskriftsprogrammet lp ble stoppet."_cp},
    {"The printing program lp stopped with error code ", "Utskriftsprogrammet lp stoppet med feilkode "_cp},
};

// Null until SetSystemLanguageSource is called; until then every text stays English.
SystemLanguage (*g_source)() = nullptr;

}  // namespace

void SetSystemLanguageSource(SystemLanguage (*source)()) { g_source = source; }

const char* SystemText(const char* english) {
  // The source is asked on every call, so a change of language applies from the next lookup.
  if (!g_source || g_source() != SystemLanguage::kNorwegian) return english;
  for (const Translation& translation : kNorwegian) {
    // A linear search with strcmp; the first matching entry wins.
    if (std::strcmp(translation.english, english) == 0) return translation.norwegian;
  }
  return english;
}

void ShowSystemDialogTexts(HWND dialog) {
  const std::string caption = GetWindowTextString(dialog);
  const char* shown_caption = SystemText(caption.c_str());
  // Pointers are compared, not text: only a translated result differs from caption.c_str(), so
  // untranslated captions are never rewritten.
  if (shown_caption != caption.c_str()) SetWindowText(dialog, shown_caption);
  // Only direct children are visited, in z-order through GW_HWNDNEXT; controls nested deeper keep
  // their texts.
  for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
    const std::string text = GetWindowTextString(control);
    const char* shown = SystemText(text.c_str());
    if (shown != text.c_str()) SetWindowText(control, shown);
  }
}
