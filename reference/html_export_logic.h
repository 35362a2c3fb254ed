// The HTML data sheet of a record: the data sheet page (name, formula with subscripts, hazard pictures, the
// ten risk/safety sections) and its technical page, linked to each other and written into "dats\htmfiles\".
// Every text from the record is escaped; page names are 1-7 characters of [A-Za-z0-9_-].
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "reference/database_record_logic.h"

inline constexpr std::size_t kMaxPageNameLength = 7;

// The record's text as HTML: & < > " ' and every byte from 0x80 as a numeric reference ("ø" -> "&#248;").
std::string EscapeHtml(std::string_view text);
// "H2SO4" -> "H</BIG><SUB>2</SUB><BIG>SO</BIG><SUB>4</SUB><BIG>": a run of digits and points after a
// letter, ')' or ']' is a subscript; the first 244 characters are used.
std::string FormulaWithSubscripts(std::string_view formula);
// Section k of the data sheet: the text after the k-th '|' up to the next; empty when the sheet has fewer.
std::string DataSheetSection(std::string_view sheet, int k);
bool IsValidPageName(std::string_view name);

// The two pages. The data sheet page changes slots 170 and 171 as it references them: "T+" becomes "Tx".
std::string DataSheetPage(ChemRecord& record, std::string_view sheet, std::string_view pageName);
std::string TechnicalPage(const ChemRecord& record, std::string_view pageName);

// A page that could not be written: its file name ("etanol1.htm") and why (an errno value).
struct HtmlPageFailure {
  std::string file;
  int reason = 0;
};

// Writes both pages into "dats/htmfiles/" under `folder`, each atomically; the pages that could not be written
// come back (none when all went well). The name must be valid.
std::vector<HtmlPageFailure> WriteHtmlDataSheet(ChemRecord& record, std::string_view sheet,
                                                std::string_view pageName, const std::filesystem::path& folder);
