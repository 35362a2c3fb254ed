/*
 * Checks that FormatErrorText writes the expected message into the global LastErrorText, for each
 * code in both languages and for codes that have no text. Format sets the language through a
 * LanguageScope held for the call, formats the code with an extra string, and returns what
 * LastErrorText then holds. kErrorTexts is the full list of codes expected to have text, with
 * "<X>" standing where the extra string appears in codes that use it.
 */
#include <gtest/gtest.h>

#include <string>

#include "chemcore/error_texts.h"
#include "tests/chemcore/language_scope.h"

namespace {

// "<X>" stands where the extra text goes; codes that take none ignore it.
constexpr const char* kExtra = "<X>";

struct ErrorTextCase {
  int code;
  const char* norwegian;
  const char* english;
};

// Codes 28 to 30, 36 to 39, 49 and 54 to 98 have no entry, and the texts are compared byte for
// byte, including their spelling and doubled spaces.
constexpr ErrorTextCase kErrorTexts[] = {
      {1, "Feil 1 :Feilplasserte eller ulovlige symboler/tegn i formel  !",
       "Error 1 :Misplaced or illegal symbol(s)/token(s) in formula  !"},
      {2, "Feil 2 :Isotopfeil: Ukjent el. ustabil isotop i formel !",
       "Error 2 :Unknown or unstable isotope in formula !"},
      {3, "Feil 3 :Parantesfeil: Feilplassert eller ulikt antall i formel  !",
       "Error 3 :Bracketerror:Misplaced or uneven number in formula  !"},
      {4, "Feil 4 :Plasseringsfeil: Fjern '*' fra venstre side i formel  !",
       "Error 4 :Remove first lefthanded '*' in formula !"},
      {5, "Feil 5 :Tegnet '*' kan ikke plasseres innenfor paranteser i formel !",
       "Error 5 :Character '*' must not be placed between brackets !"},
      {6, "Feil 6 :Kapasitetsfeil: For mange tegn i formel<X> !",
       "Error 6 :To many characters in formula<X> !"},
      {7, "Feil 7 :Manglende formel/grunnstoff !",
       "Error 7 :Missing formula/element !"},
      {8, "Feil 8 :Feilaktig bruk av '*' i formel !",
       "Error 8 :Illegal use of '*' in formula !"},
      {9, "Feil 9 :Ulovlig tegnkombinasjon i formel !",
       "Error 9 :Erroneous use of character comb. in formula !"},
      {10, "Feil 10 :Overdreven stripping av elektroner i formel !",
       "Error 10 :To many pos.charges in atom/molecule !"},
      {11, "Feil 11 :Manglende balanseuttrykk !",
       "Error 11 :Missing balance expr. !"},
      {12, "Feil 12 :For mange tallenheter i tallet !",
       "Error 12 :To many characters in a number !"},
      {13, "Feil 13 :Tallfeil:Forventer tall >0 !",
       "Error 13 :Number error:Expect number >0 !"},
      {14, "Feil 14 :Feil i balanseuttrykk !",
       "Error 14 :Error in balance expr. !"},
      {15, "Feil 15 :Feil i formelen: <X> !",
       "Error 15 :Error in formula: <X> !"},
      {16, "Feil 16 :Tegngrenseoverskridelse i formelen: <X> !",
       "Error 16 :To many characters in formula: <X> !"},
      {17, "Feil 17 :Maksimalt antall formelkarakterer = <X> !",
       "Error 17 :Max number of characters in formula = <X> !"},
      {18, "Feil 18 :Antall tegn kan ikke overskride <X> !",
       "Error 18 :Number of characters must not exeed <X> !"},
      {19, "Feil 19 :Ukjent kommando!<X>. Skriv 'help comm' !",
       "Error 19 :Unknown command!<X>. Type 'help' for more info. !"},
      {20, "Feil 20 :Manglende argument! Skriv 'help comm' for mer informasjon !",
       "Error 20 :Missing argument! Type 'help comm' for more info. !"},
      {21, "Feil 21 :Argumentet forventes heltallig 0..103 !",
       "Error 21 :Argument must be integer 0..103 !"},
      {22, "Feil 22 :Streng for lang !",
       "Error 22 :String to big !"},
      {23, "Feil 23 :Deuterium (H[2]) er en hydrogenisotop !",
       "Error 23 :Deuterium (H[2]) = isotope of hydrogen !"},
      {24, "Feil 24 :Argumentet forventes heltallig >=0 and <=<X> !",
       "Error 24 :Argument must be integer >=0 and <=<X> !"},
      {25, "Feil 25 :Max. <X> gr.stoffer kan bli kombinert !",
       "Error 25 :Calc. sum of ox.nb. a max. of <X> elements/symbols my be combined !"},
      {26, "Feil 26 :Mangler '<X>' paa en av sidene i ligning !",
       "Error 26 :Missing '<X>' in one side of expr. !"},
      {27, "Feil 27 :Problem skyldes:Iterativ grense, flyttall el. uloselig ligning !",
       "Error 27 :Problem caused by:Iterative limit, real numbers or unsolvable problem !"},
      {31, "Feil 31 :Ant. forbindelser overskrider pre-definert grense !",
       "Error 31 :Number of species exeed solvable limit !"},
      {32, "Feil 32 :Ant. grupper overskrider pre-definert grense !",
       "Error 32 :Number of groups exeed solvable limit !"},
      {33, "Feil 33 :Argument krever heltall !",
       "Error 33 :Argument must be an integer !"},
      {34, "Feil 34 :Argument maa vaere et heltall i omraadet <X> !",
       "Error 34 :Argument must be integer in range <X> !"},
      {35, "Feil 35 :Argument maa vaere et reelt tall i omraadet <X> !",
       "Error 35 :Argument must be a real number in range <X> !"},
      {40, "Feil 40 :Ant. tegn i argumentet maa ikke overskride <X> !",
       "Error 40 :No. of characters in arg. must not exeed <X> !"},
      {41, "Feil 41 :Antall argumenter maa ikke overskride <X> !",
       "Error 41 :Number of arguments must not exeed <X> !"},
      {42, "Feil 42 :Manglende argument mellom argument-separatorer !",
       "Error 42 :Missing argument between argument separators !"},
      {43, "Feil 43 :Feilaktig argument-innskrivning !",
       "Error 43 :Erroneous argument input !"},
      {44, "Feil 44 :Forventer et tall, ikke '?' i formel !",
       "Error 44 :Expect a number, not '?' !"},
      {45, "Feil 45 :Emnepeker er benyttet mer enn en gang i samme soek !",
       "Error 45 :Topicpointer used more than once in the same argument !"},
      {46, "Feil 46 :Ukjent emnepeker !",
       "Error 46 :Unknown topicpointer !"},
      {47, "Feil 47 :Ant. emnepekere i et sok overskrider lovlig grense !",
       "Error 47 :Too many topicpointers in argument !"},
      {48, "Feil 48 :For dette formaalet, benytt et enkeltargumentert sok !",
       "Error 48 :For this purpose use a singel argumented topicline !"},
      {50, "Feil 50 :Parentesfeil:Ulikt antall venste/h\xF8yre parenteser  !",
       "Error 50 :Bracket error:Uneven number of left/right brackets  !"},
      {51, "Feil 51 :Stoffdatamangel eller fasespesifikasjonsmangel (g),(l)..  !",
       "Error 51 :Missing compund data or phase description (g),(l).. !"},
      {52, "Feil 52 :Ugyldig tegn(sekvens) etter fasespesifikasjon (g).,(l).  !",
       "Error 52 :Illegal character(s) placed after phase (g),(l)..  !"},
      {53, "Feil 53 :Forbindelser kan ha blitt fjernet: H2O = H2O -->  ? = ?  !",
       "Error 53 :Species may have been removed i.e. H2O = H2O -->  ? = ?  !"},
      {99, "Feil 99 :USPESIFISERT FEIL !",
       "Error 99 :ERROR !"},
};

// Any int is cast to ErrorTextCode, including values that match no listed code, so unlisted codes
// can be tested too. The default extra "<X>" is substituted into the output, so texts with a
// placeholder match the table literally.
std::string Format(int code, int language, const char* extra = kExtra) {
  LanguageScope scope(language);
  FormatErrorText(static_cast<ErrorTextCode>(code), extra);
  return LastErrorText;
}

}  // namespace

TEST(ErrorTexts, EveryCodeInBothLanguages) {
  for (const ErrorTextCase& c : kErrorTexts) {
    // Each code is checked three times: in Norwegian, in English, and with language 0, which must
    // also give the English text.
    EXPECT_EQ(Format(c.code, kLanguageNorwegian), c.norwegian) << c.code;
    EXPECT_EQ(Format(c.code, kLanguageEnglish), c.english) << c.code;
    EXPECT_EQ(Format(c.code, 0), c.english) << "any language but Norwegian is English, code " << c.code;
  }
}

TEST(ErrorTexts, CodesWithoutTextLeaveTheMessageEmpty) {
  int withText = 0;
  for (int code = 0; code <= 255; ++code) {
    // Presetting "old" means an empty result proves the formatter cleared the previous message
    // rather than leaving it.
    LastErrorText = "old";
    const std::string message = Format(code, kLanguageEnglish);
    bool listed = false;
    // This is a linear scan of the table, which is enough for the 256 codes tried here.
    for (const ErrorTextCase& c : kErrorTexts) listed = listed || c.code == code;
    EXPECT_EQ(message.empty(), !listed) << code;
    withText += listed ? 1 : 0;
  }
  // 46 is the number of entries in kErrorTexts, so adding or removing a text without updating the
  // table fails here.
  EXPECT_EQ(withText, 46);
}

TEST(ErrorTexts, ExtraTextAndLengths) {
  // The extra string is inserted verbatim where the placeholder stands, including its leading
  // space.
  EXPECT_EQ(Format(6, kLanguageEnglish, " (dcalk.func.)"), "Error 6 :To many characters in formula (dcalk.func.) !");
  EXPECT_EQ(Format(6, kLanguageNorwegian, " (dcalk.func.)"),
            "Feil 6 :Kapasitetsfeil: For mange tegn i formel (dcalk.func.) !");
  // Code 7 has no placeholder, so its extra string is dropped.
  EXPECT_EQ(Format(7, kLanguageEnglish, "ignored"), "Error 7 :Missing formula/element !");
  EXPECT_EQ(Format(26, kLanguageNorwegian, "O"), "Feil 26 :Mangler 'O' paa en av sidene i ligning !");
  // Code 27's English text is 81 characters and comes out in full.
  EXPECT_EQ(Format(27, kLanguageEnglish, "").size(), 81u);
  EXPECT_EQ(Format(99, kLanguageNorwegian, ""), "Feil 99 :USPESIFISERT FEIL !");
  const std::string longExtra(300, 'x');
  // A 300-character extra string appears in full, so the message is not cut at a fixed length.
  EXPECT_EQ(Format(15, kLanguageEnglish, longExtra.c_str()), "Error 15 :Error in formula: " + longExtra + " !");
}
