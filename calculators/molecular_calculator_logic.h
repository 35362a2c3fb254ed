// The molecular calculator: a formula's result line and composition table, its examples, and the named
// formulas (records of name on line 2 and formula on line 6, one file per language) with their list editor.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chemcore/record_list_editor.h"

inline constexpr std::size_t kMolecularFormulaLength = 78;  // what Calculate reads of the formula field
inline constexpr std::size_t kFormulaNameLength = 251;      // name field, and formula field as checked
inline constexpr std::size_t kStoredFormulaLength = 219;    // formula as stored
inline constexpr int kFormulaNameLine = 2;                  // record lines of a named formula
inline constexpr int kNamedFormulaLine = 6;

struct MolecularResult {
  bool parsed = false;
  std::string resultLine;  // the amount line, or the numbered error text
  std::string table;       // composition table with CR LF row ends; empty after an error
};

// The formula field as Calculate reads it: at most 78 characters, blanks and control characters dropped.
MolecularResult CalculateMolecule(std::string_view fieldText);
// A formula parsed as it stands, blanks included (the formula information window). Both leave the
// unspecified error (99) in LastErrorText.
MolecularResult DescribeFormula(std::string formula);

// The example of button 104-109; empty for other ids.
std::string_view MolecularExample(int buttonId);

// "dats\datfiles\atomdata\nomolclc.dat" when LanguageCode is 47, else "...\enmolclc.dat".
std::string NamedFormulaFileName();

// The list editor of the named formulas: it stores only a formula that parses, and refuses a name longer than
// the 251 characters stored with a message.
RecordListEditorConfig NamedFormulaEditorConfig();

// The editor's fields (record lines 1-9) for a name and a formula.
std::vector<std::string> NamedFormulaFields(const std::string& name, const std::string& formula);

struct NamedFormula {
  std::string name;
  std::string formula;
};

// The name and formula of a record, lines 0..kNamedFormulaLine as the file holds them.
NamedFormula NamedFormulaOfRecord(const std::vector<std::string>& lines);
