#include "plots/function_plot_messages_logic.h"

#include <string_view>

#include "base/numbers.h"
#include "chemcore/expression_error_words.h"
#include "chemcore/language.h"
#include "plots/function_plot_lists_logic.h"

namespace {

constexpr std::size_t kShownLineLength = 60;

struct Texts {
  const char* norwegian;
  const char* english;
};

const char* InLanguage(const Texts& texts, int languageCode) {
  return languageCode == kLanguageNorwegian ? texts.norwegian : texts.english;
}

const char* FailureText(FitFailure failure, int languageCode) {
  switch (failure) {
    case FitFailure::TooFewPoints:
      return InLanguage({"Modellen krever minst %d punkter med ulike X-verdier.",
                         "The model needs at least %d points with different X values."},
                        languageCode);
    case FitFailure::EqualY:
      return InLanguage({"Alle Y-verdiene er like.", "All Y values are equal."}, languageCode);
    case FitFailure::XNotPositive:
      return InLanguage({"Modellen krever X > 0 i alle punkter.", "The model needs X > 0 at every point."},
                        languageCode);
    case FitFailure::YNotPositive:
      return InLanguage({"Modellen krever Y > 0 i alle punkter.", "The model needs Y > 0 at every point."},
                        languageCode);
    case FitFailure::XZero:
      return InLanguage({"Modellen tillater ikke X = 0.", "The model does not allow X = 0."}, languageCode);
    case FitFailure::NegativeR2:
      return InLanguage({"Kurven ligger lenger fra punktene enn middelverdien av Y (R\xB2 < 0).",
                         "The curve lies further from the points than the mean of Y does (R\xB2 < 0)."},
                        languageCode);
    default:
      return InLanguage({"Modellen kan ikke beregnes for disse dataene.", "The model cannot be computed for these data."},
                        languageCode);
  }
}

std::string Replaced(std::string text, const std::string& mark, const std::string& by) {
  const std::size_t at = text.find(mark);
  return at == std::string::npos ? text : text.replace(at, mark.size(), by);
}

std::string ManipulationFailureText(const FailedManipulation& failed, int languageCode) {
  return InLanguage({"Datamanipulasjonen f(x,y) gir ", "The data manipulation f(x,y) gives "}, languageCode) +
         GetEvaluatorErrorText(failed.code, languageCode) + InLanguage({" i punkt ", " at point "}, languageCode) +
         std::to_string(failed.point) + " (X = " + FormatG(failed.x) + ", Y = " + FormatG(failed.y) + ").\n" +
         InLanguage({"Punktene er tegnet slik de er gitt.", "The points are drawn as given."}, languageCode);
}

std::string FitRefusalMessage(const PlotRefusal& refusal, int languageCode) {
  const int item = FitItemOfCode(refusal.fitModel);
  const std::string model = item >= 0 ? FitListTexts(languageCode)[static_cast<std::size_t>(item)] : "";
  const int needed = FitPointsNeeded(refusal.fitModel == kFitBestFit ? kFitLine : refusal.fitModel);
  const std::string reason =
      refusal.kind == PlotRefusalKind::Manipulation
          ? ManipulationFailureText(refusal.manipulation, languageCode)
          : Replaced(FailureText(refusal.fitFailure, languageCode), "%d", std::to_string(needed));
  return InLanguage({"INGEN KURVETILPASNING\n\n", "NO CURVE FIT\n\n"}, languageCode) + model + ":\n" + reason;
}

// A number refused with a negative exponent ("1E-400") is too close to 0, not too large.
bool HasNegativeExponent(std::string_view token) {
  const std::size_t marker = token.find_first_of("eE");
  return marker != std::string_view::npos && marker + 1 < token.size() && token[marker + 1] == '-';
}

const char* OutsideRangeText(const std::string& token, int languageCode) {
  if (HasNegativeExponent(token))
    return InLanguage({"er for lite: plottet tar ikke tall s\xE5 n\xE6r 0.",
                       "is too small: the plot takes no number this close to 0."},
                      languageCode);
  return InLanguage({"er utenfor tallomr\xE5""det til plottet (st\xF8rste tall 3.40282E+38).",
                     "is outside the range of numbers the plot takes (largest 3.40282E+38)."},
                    languageCode);
}

std::string TokenRefusalMessage(const PlotRefusal& refusal, int languageCode) {
  std::string line = refusal.lineText;
  if (line.size() > kShownLineLength) line = line.substr(0, kShownLineLength - 3) + "...";
  const char* what = refusal.kind == PlotRefusalKind::OutsideRange
                         ? OutsideRangeText(refusal.token, languageCode)
                         : InLanguage({"er ikke et tall.", "is not a number."}, languageCode);
  return InLanguage({"FEIL I DATA: (X Y)\n\nLinje ", "ERROR IN DATA: (X Y)\n\nLine "}, languageCode) +
         std::to_string(refusal.line) + ": " + line + "\n\n\"" + refusal.token + "\" " + what;
}

}  // namespace

std::string TooManyPairsMessage(int languageCode) {
  return InLanguage({"FOR MANGE TALLPAR\n\nMax 200 X,Y-punkter!", "TO MANY NUMBERS\n\nMax 200 X,Y-points"},
                    languageCode);
}

std::string TooManyCharactersMessage(int languageCode) {
  return InLanguage({"FOR MANGE TEGN I EDITERINGSFELTET DATA: (X Y)", "TO MANY CHARACTERS IN DATA: (X Y) EDIT FIELD"},
                    languageCode);
}

std::string PlotRefusalMessage(const PlotRefusal& refusal, int languageCode) {
  switch (refusal.kind) {
    case PlotRefusalKind::NoNumber:
    case PlotRefusalKind::OutsideRange:
      return TokenRefusalMessage(refusal, languageCode);
    case PlotRefusalKind::Manipulation:
    case PlotRefusalKind::Fit:
      return FitRefusalMessage(refusal, languageCode);
    default:
      return {};
  }
}
