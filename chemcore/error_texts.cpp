/*
 * Holds the numbered error messages of the computing routines in Norwegian and English, and writes
 * the chosen one into the global LastErrorText. FormatErrorText finds the entry for a code by
 * linear search. It then joins a header, the two text halves and an optional extra. LanguageCode
 * picks the language anew at each call. LastErrorText is shared state: each call replaces it, and
 * callers read or clear it.
 */
#include "chemcore/error_texts.h"

#include "base/numbers.h"
#include "chemcore/language.h"

// Replaced as a whole by every FormatErrorText call, so only the latest message survives.
std::string LastErrorText;

namespace {

// A message is before + extra + after; `extra` is used only where takesExtra is set.
struct ErrorText {
  int code;
  // The Before text goes in front of the extra and the After text follows it, so an extra can sit
  // in mid-sentence.
  const char* norwegianBefore;
  const char* norwegianAfter;
  const char* englishBefore;
  const char* englishAfter;
  // When false, any extra passed in is dropped.
  bool takesExtra;
};

// Codes are unique but not consecutive: 28-30, 36-39, 49 and 54-98 have no entry. Lookup is by the
// code field rather than by position, so the order of the entries does not matter.
constexpr ErrorText kErrorTexts[] = {
    {1, "Feilplasserte eller ulovlige symboler/tegn i formel ", "",
     "Misplaced or illegal symbol(s)/token(s) in formula ", "", false},
    {2, "Isotopfeil: Ukjent el. ustabil isotop i formel", "", "Unknown or unstable isotope in formula", "", false},
    {3, "Parantesfeil: Feilplassert eller ulikt antall i formel ", "",
     "Bracketerror:Misplaced or uneven number in formula ", "", false},
    {4, "Plasseringsfeil: Fjern '*' fra venstre side i formel ", "",
     "Remove first lefthanded '*' in formula", "", false},
    {5, "Tegnet '*' kan ikke plasseres innenfor paranteser i formel", "",
     "Character '*' must not be placed between brackets", "", false},
    {6, "Kapasitetsfeil: For mange tegn i formel", "", "To many characters in formula", "", true},
    {7, "Manglende formel/grunnstoff", "", "Missing formula/element", "", false},
    {8, "Feilaktig bruk av '*' i formel", "", "Illegal use of '*' in formula", "", false},
    {9, "Ulovlig tegnkombinasjon i formel", "", "Erroneous use of character comb. in formula", "", false},
    {10, "Overdreven stripping av elektroner i formel", "", "To many pos.charges in atom/molecule", "", false},
    {11, "Manglende balanseuttrykk", "", "Missing balance expr.", "", false},
    {12, "For mange tallenheter i tallet", "", "To many characters in a number", "", false},
    {13, "Tallfeil:Forventer tall >0", "", "Number error:Expect number >0", "", false},
    {14, "Feil i balanseuttrykk", "", "Error in balance expr.", "", false},
    {15, "Feil i formelen: ", "", "Error in formula: ", "", true},
    {16, "Tegngrenseoverskridelse i formelen: ", "", "To many characters in formula: ", "", true},
    {17, "Maksimalt antall formelkarakterer = ", "", "Max number of characters in formula = ", "", true},
    {18, "Antall tegn kan ikke overskride ", "", "Number of characters must not exeed ", "", true},
    {19, "Ukjent kommando!", ". Skriv 'help comm'", "Unknown command!", ". Type 'help' for more info.", true},
    {20, "Manglende argument! Skriv 'help comm' for mer informasjon", "",
     "Missing argument! Type 'help comm' for more info.", "", false},
    {21, "Argumentet forventes heltallig 0..103", "", "Argument must be integer 0..103", "", false},
    {22, "Streng for lang", "", "String to big", "", false},
    {23, "Deuterium (H[2]) er en hydrogenisotop", "", "Deuterium (H[2]) = isotope of hydrogen", "", false},
    {24, "Argumentet forventes heltallig >=0 and <=", "", "Argument must be integer >=0 and <=", "", true},
    {25, "Max. ", " gr.stoffer kan bli kombinert",
     "Calc. sum of ox.nb. a max. of ", " elements/symbols my be combined", true},
    {26, "Mangler '", "' paa en av sidene i ligning", "Missing '", "' in one side of expr.", true},
    {27, "Problem skyldes:Iterativ grense, flyttall el. uloselig ligning", "",
     "Problem caused by:Iterative limit, real numbers or unsolvable problem", "", false},
    {31, "Ant. forbindelser overskrider pre-definert grense", "",
     "Number of species exeed solvable limit", "", false},
    {32, "Ant. grupper overskrider pre-definert grense", "", "Number of groups exeed solvable limit", "", false},
    {33, "Argument krever heltall", "", "Argument must be an integer", "", false},
    {34, "Argument maa vaere et heltall i omraadet ", "", "Argument must be integer in range ", "", true},
    {35, "Argument maa vaere et reelt tall i omraadet ", "", "Argument must be a real number in range ", "", true},
    {40, "Ant. tegn i argumentet maa ikke overskride ", "", "No. of characters in arg. must not exeed ", "", true},
    {41, "Antall argumenter maa ikke overskride ", "", "Number of arguments must not exeed ", "", true},
    {42, "Manglende argument mellom argument-separatorer", "",
     "Missing argument between argument separators", "", false},
    {43, "Feilaktig argument-innskrivning", "", "Erroneous argument input", "", false},
    {44, "Forventer et tall, ikke '?' i formel", "", "Expect a number, not '?'", "", false},
    {45, "Emnepeker er benyttet mer enn en gang i samme soek", "",
     "Topicpointer used more than once in the same argument", "", false},
    {46, "Ukjent emnepeker", "", "Unknown topicpointer", "", false},
    {47, "Ant. emnepekere i et sok overskrider lovlig grense", "", "Too many topicpointers in argument", "", false},
    {48, "For dette formaalet, benytt et enkeltargumentert sok", "",
     "For this purpose use a singel argumented topicline", "", false},
    {50, "Parentesfeil:Ulikt antall venste/h\xF8yre parenteser ", "",
     "Bracket error:Uneven number of left/right brackets ", "", false},
    {51, "Stoffdatamangel eller fasespesifikasjonsmangel (g),(l).. ", "",
     "Missing compund data or phase description (g),(l)..", "", false},
    {52, "Ugyldig tegn(sekvens) etter fasespesifikasjon (g).,(l). ", "",
     "Illegal character(s) placed after phase (g),(l).. ", "", false},
    {53, "Forbindelser kan ha blitt fjernet: H2O = H2O -->  ? = ? ", "",
     "Species may have been removed i.e. H2O = H2O -->  ? = ? ", "", false},
    {99, "USPESIFISERT FEIL", "", "ERROR", "", false},
};

// Linear search that returns nullptr for a code with no entry; FormatErrorText then leaves
// LastErrorText empty.
const ErrorText* FindErrorText(ErrorTextCode code) {
  for (const ErrorText& text : kErrorTexts)
    if (text.code == code) return &text;
  return nullptr;
}

}  // namespace

void FormatErrorText(ErrorTextCode code, std::string_view extra) {
  // Cleared before the lookup, so an unknown code leaves the text empty rather than keeping the
  // previous message.
  LastErrorText.clear();
  const ErrorText* text = FindErrorText(code);
  if (!text) return;
  // Norwegian only for language code 47; every other language code gets English.
  const bool norwegian = LanguageCode == kLanguageNorwegian;
  LastErrorText = norwegian ? "Feil " : "Error ";
  LastErrorText += FormatPrintf("%d", code);
  LastErrorText += " :";
  LastErrorText += norwegian ? text->norwegianBefore : text->englishBefore;
  // Example: code 19 with extra "foo" in English gives "Error 19 :Unknown command!foo. Type 'help'
  // for more info. !".
  if (text->takesExtra) LastErrorText += extra;
  LastErrorText += norwegian ? text->norwegianAfter : text->englishAfter;
  // Every message ends with " !", even when its text half already ends in punctuation.
  LastErrorText += " !";
}
