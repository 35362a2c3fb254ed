/*
 * Connects the conversions dialog to the conversion logic. Focusing a unit field clears the rest
 * of its group and records that field as the source. The convert button gathers every unit field's
 * text, converts it, and writes back the new texts or shows the message. The source lives in
 * ConversionSourceField, so a conversion always starts from the field focused last.
 */
#include "calculators/convert_dlg.h"

#include <map>
#include <string>
#include <vector>

#include "calculators/conversion_logic.h"
#include "calculators/conversion_table.h"
#include "framework/dialog_fields.h"

namespace {

constexpr int kFieldLength = 35;

constexpr EnglishText kEnglishTexts[] = {
    {2, "Close"},        {159, "hp h"},  {164, "kWh"},
    {179, "hp"},         {180, "mtr.hp(ch,PS)"},
    {100, "Temperature"}, {146, "Pressure - Stress - Force/area"},
    {166, "Energy - Heat - Work"}, {186, "Power"},
    {188, "Force - Weight"}, {207, "Lenght"},
    {219, "Mass"},
};

// Every unit field of the dialog, temperature first.
std::vector<int> UnitFields() {
  std::vector<int> fields(kTemperatureFields.begin(), kTemperatureFields.end());
  for (const auto& group : kConversionGroups)
    for (const ConversionUnit& unit : group) fields.push_back(unit.fieldId);
  return fields;
}

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_CONVERTDlg, Cwm_CONVERTBaseDlg)
  ON_CONTROL_RANGE(EN_SETFOCUS, 101, 211, SelectConversionField)
  ON_BN_CLICKED(10380, ConvertUnits)
END_MESSAGE_MAP()

int Cwm_CONVERTDlg::InitUserDialog() {
  SetEnglishTexts(*this, "CONVERSIONS", kEnglishTexts);
  for (const int field : UnitFields()) LimitFieldText(*this, {field}, kFieldLength);
  return 1;
}

void Cwm_CONVERTDlg::SelectConversionField(UINT id) {
  const int source = static_cast<int>(id);
  for (const int field : ConversionGroupFields(source))
    if (field != source) SetFieldText(*this, field, "");
  ConversionSourceField = source;
}

void Cwm_CONVERTDlg::ConvertUnits() {
  std::map<int, std::string> texts;
  for (const int field : UnitFields()) texts[field] = FieldText(*this, field);
  // Qualified with :: so that it calls the free function rather than this member.
  const ConversionResult result = ::ConvertUnits(ConversionSourceField, texts);
  for (const auto& [field, text] : result.fieldTexts) SetFieldText(*this, field, text);
  ShowTrebinMessage(*this, result.message);
}
