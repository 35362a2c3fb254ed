// The balance dialog's work: balancing the typed equation, its examples and the stored-equation list.
#pragma once

#include <string>
#include <string_view>

#include "chemcore/record_list_editor.h"

inline constexpr std::size_t kBalanceReadLength = 253;  // what Calculate reads of the equation field
inline constexpr std::size_t kStoredEquationLength = 251;

struct BalanceResult {
  bool balanced = false;
  std::string equationText;  // the balanced equation, or the numbered error text
  std::string table;         // species table with CR LF row ends; empty after an error
};

// Balances the equation field's text (blanks and control characters dropped) with the three search limits.
// Leaves the unspecified error (99) in LastErrorText.
BalanceResult BalanceTypedEquation(std::string_view fieldText, int limitLow, int limitMid, int limitHigh);

// The example of button 104-109; empty for other ids.
std::string_view BalanceExample(int buttonId);

// The list editor of "dats\datfiles\atomdata\balequ.dat": one equation per line, as typed;
// one longer than the 251 characters stored is refused with a message.
RecordListEditorConfig StoredEquationEditorConfig();
