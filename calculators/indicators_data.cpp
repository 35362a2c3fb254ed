/*
 * Holds the seven indicator rows the chart relabels, each pairing a name label and a range label
 * with both names. IndicatorName picks one name by language code.
 */
#include "calculators/indicators_data.h"

#include "base/cp1252_literal.h"
#include "chemcore/language.h"

const std::array<IndicatorRow, 7> kIndicators = {{
    {102, 110, "Alizarin-gult      ", "Alizarin Yellow R", "(10.1-12.0)"},
    {103, 111, "Etyl-oransj       ", "Ethyl Orange", "(3.4-4.8)"},
    {104, 112, "Lakmus          ", "Litmus", "(5-8)"},
    {105, 113, "Fenoftalein  ", "Phenolphthalein", "(8.2-10.0)"},
    {106, 114, "Bromtymol-blått"_cp, "Bromothymol Blue", "(6.0-7.6)"},
    {107, 115, "Metyl-rødt "_cp, "Methyl Red", "(4.8-6.0)"},
    {108, 116, "Metyl-oransj ", "Methyl Orange", "(3.2-4.4)"},
}};

std::string_view IndicatorName(const IndicatorRow& row, int languageCode) {
  // Every code other than English gets the Norwegian name.
  return languageCode == kLanguageEnglish ? row.englishName : row.norwegianName;
}
