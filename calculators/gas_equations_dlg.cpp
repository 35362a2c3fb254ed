/*
 * Sets up the gas equations dialog, records the equation group of the field that last got the
 * focus, and solves that group on the solve button. InitUserDialog sets the English texts and
 * limits every field of the four groups to 39 characters. Focus events on 101-118 write the shared
 * GasEquationGroup. SolveGasEquation reads only that group's fields into a map for the logic
 * solver, writes any result into the open field, and passes the solver's message on.
 */
#include "calculators/gas_equations_dlg.h"

#include <map>
#include <string>

#include "calculators/gas_equations_logic.h"
#include "framework/dialog_fields.h"

namespace {

constexpr int kFieldLength = 39;
constexpr int kGroups = 4;

constexpr EnglishText kEnglishTexts[] = {
    {2, "Close"},
    {141, "The Ideal Gas Law"},
    {164, "Combined Gas Law"},
    {196, "Graham's Law Of Diffusion"},
    {208, "Kinetic Energy"},
};

}  // namespace

BEGIN_MESSAGE_MAP(Cwm_GASEQ1Dlg, Cwm_GASEQ1BaseDlg)
  ON_CONTROL_RANGE(EN_SETFOCUS, 101, 118, SelectGasEquationGroup)
  ON_BN_CLICKED(10260, SolveGasEquation)
END_MESSAGE_MAP()

int Cwm_GASEQ1Dlg::InitUserDialog() {
  SetEnglishTexts(*this, "GAS EQUATIONS", kEnglishTexts);
  for (int group = 1; group <= kGroups; ++group)
    for (const int field : GasEquationFields(group)) LimitFieldText(*this, {field}, kFieldLength);
  return 1;
}

void Cwm_GASEQ1Dlg::SelectGasEquationGroup(UINT id) {
  // Ids in 101-118 that belong to no group give 0 and leave the previous group in place.
  if (const int group = GasEquationGroupOf(static_cast<int>(id)); group != 0) GasEquationGroup = group;
}

void Cwm_GASEQ1Dlg::SolveGasEquation() {
  std::map<int, std::string> texts;
  // Before any field had the focus the group is 0, its field list is empty and the solver gets an
  // empty map.
  for (const int field : GasEquationFields(GasEquationGroup)) texts[field] = FieldText(*this, field);
  const GasSolveResult result = ::SolveGasEquation(GasEquationGroup, texts);
  if (result.fieldId != 0) SetFieldText(*this, result.fieldId, result.text);
  ShowTrebinMessage(*this, result.message);
}
