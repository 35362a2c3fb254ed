#include "reference/html_export_logic.h"

#include <array>
#include <system_error>

#include "base/atomic_file.h"
#include "base/cp1252.h"
#include "base/paths.h"
#include "base/write_path.h"

namespace {

constexpr std::size_t kFormulaExamined = 244;
constexpr int kSectionCount = 10;

bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigitOrPoint(char c) { return (c >= '0' && c <= '9') || c == '.'; }

// A picture is referenced only for a code of an upper-case letter and at most one more letter or '+'.
bool IsHazardCode(std::string_view code) {
  if (code.empty() || code.size() > 2 || code[0] < 'A' || code[0] > 'Z') return false;
  return code.size() == 1 || IsLetter(code[1]) || code[1] == '+';
}

std::string Picture(std::string_view code) {
  return "<IMG WIDTH=\"64\" HEIGHT=\"75\" SRC=\"htmutil/" + std::string(code) + ".GIF\">";
}

std::string Slot(const ChemRecord& record, int slot) { return EscapeHtml(record.slots[slot]); }

}  // namespace

std::string EscapeHtml(std::string_view text) {
  std::string html;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    switch (c) {
      case '&': html += "&amp;"; break;
      case '<': html += "&lt;"; break;
      case '>': html += "&gt;"; break;
      case '"': html += "&quot;"; break;
      case '\'': html += "&#39;"; break;
      default:
        if (byte >= 0x80) {
          html += "&#" + std::to_string(static_cast<unsigned>(Cp1252ToCodePoint(byte))) + ";";
        } else {
          html += c;
        }
    }
  }
  return html;
}

std::string FormulaWithSubscripts(std::string_view formula) {
  formula = formula.substr(0, kFormulaExamined);
  std::string html;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    const char c = formula[i];
    html += EscapeHtml(std::string_view(&c, 1));
    if ((IsLetter(c) || c == ')' || c == ']') && i + 1 < formula.size() && IsDigitOrPoint(formula[i + 1])) {
      std::size_t end = i + 1;
      while (end < formula.size() && IsDigitOrPoint(formula[end])) ++end;
      html += "</BIG><SUB>" + std::string(formula.substr(i + 1, end - i - 1)) + "</SUB><BIG>";
      i = end - 1;
    }
  }
  return html;
}

std::string DataSheetSection(std::string_view sheet, int k) {
  std::size_t start = 0;
  for (int bar = 0; bar < k; ++bar) {
    const auto next = sheet.find('|', start);
    if (next == std::string_view::npos) return {};
    start = next + 1;
  }
  const auto end = sheet.find('|', start);
  return std::string(sheet.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

bool IsValidPageName(std::string_view name) {
  if (name.empty() || name.size() > kMaxPageNameLength) return false;
  for (const char c : name) {
    if (!IsLetter(c) && !(c >= '0' && c <= '9') && c != '_' && c != '-') return false;
  }
  return true;
}

std::string DataSheetPage(ChemRecord& record, std::string_view sheet, std::string_view pageName) {
  std::array<std::string, kSectionCount> sections;
  for (int k = 0; k < kSectionCount; ++k) sections[k] = EscapeHtml(DataSheetSection(sheet, k));
  std::string page = "<HTML><HEAD><!-- kommentar --><TITLE>TREBIN DATABLAD</TITLE></HEAD>";
  page += "<BODY><TABLE BORDER CELLSPACING=\"1\"><TR><TD><SMALL>Datablad nr." + Slot(record, 159);
  page += "</SMALL><TD><SMALL>Revidert:" + Slot(record, 160);
  page += "</SMALL></TD></TR><TR><TD ROWSPAN=3><BIG>Navn</BIG><P><BIG>Formel</BIG>";
  page += "<P><P><BIG>Faresymbol</BIG><P></TD><TD><P ALIGN=Left><BIG><BIG>" + Slot(record, chem_slot::kName);
  page += "</BIG></BIG></TD></TR><TR><TD><P ALIGN=Left><BIG><BIG>" +
          FormulaWithSubscripts(record.slots[chem_slot::kFormula]);
  page += "</BIG></BIG></TD></TR><TR><TD>";
  for (int slot : {chem_slot::kHealthHazard, chem_slot::kFireHazard, chem_slot::kEnvironmentHazard}) {
    std::string& code = record.slots[slot];
    if (slot != chem_slot::kEnvironmentHazard && code.size() >= 2 && code[1] == '+') code[1] = 'x';
    if (IsHazardCode(code)) page += Picture(code);
  }
  page += "</TD></TR><TR><TD><BIG>R.-setninger</BIG></TD><TD>" + sections[1];
  page += "</TD></TR><TR><TD><BIG>S.-setninger</BIG></TD><TD>" + sections[2];
  page += "</TD></TR><TR><TD><BIG>Helsefare</BIG></TD><TD>" + sections[3];
  page += "</TD></TR><TR><TD><BIG>Brannfare</BIG></TD><TD>" + sections[4];
  page += "</TD></TR><TR><TD><BIG>F&oslash;rstehjelp</BIG><P><BIG>";
  page += "<IMG WIDTH=\"70\" HEIGHT=\"70\" ALIGN=\"Middle\" SRC=\"htmutil/redcross.GIF\"></BIG></TD><TD>" + sections[5];
  page += "</TD></TR><TR><TD><BIG>Forebyggende</BIG><P><BIG>tiltak</BIG></TD><TD>" + sections[6];
  page += "</TD></TR><TR><TD><BIG>Lagring</BIG></TD><TD>" + sections[7];
  page += "</TD></TR><TR><TD><BIG>Destruering</BIG></TD><TD>" + sections[8];
  page += "</TD></TR><TR><TD><BIG>Instruksjon til</BIG><P><BIG>helsepersonell</BIG></TD><TD>" + sections[0];
  page += "</TD></TR><TR><TD><BIG>Annet</BIG></TD><TD>" + sections[9];
  page += "</TD></TR></TABLE><P><A HREF=\"" + std::string(pageName) + "1";
  page += ".htm\">Tekniske data</A><P><P><P><P></BODY></HTML>";
  return page;
}

std::string TechnicalPage(const ChemRecord& record, std::string_view pageName) {
  const auto has = [&](int slot) { return !record.slots[slot].empty(); };
  const auto s = [&](int slot) { return Slot(record, slot); };
  const std::string degrees = " <sup>o</sup>C";
  struct Row {
    const char* heading;
    bool shown;
    std::string text;
  };
  const Row rows[] = {
      {"Alternative navn", has(4), s(4)},
      {"Navn (Eng.)", has(7), s(7)},
      {"Formelmasse", has(10), s(10) + " gram/mol"},
      {"Smeltepunkt", has(54), s(53) + " " + s(54) + degrees},
      {"Kokepunkt", has(73), s(72) + " " + s(73) + degrees},
      {"Damptrykk", has(86), s(85) + " " + s(86) + " kPa" + (has(84) ? " ved " + s(84) + degrees : "")},
      {"Tetthet (Luft=1)", has(45), s(44) + " " + s(45)},
      {"Tetthet", has(41), s(40) + " " + s(41) + " kg/dm</big><sup>3</sup><big>"},
      {"Flammepunkt", has(88), s(87) + " " + s(88) + degrees},
      {"Brennbar grense i luft", has(189), s(189) + " vol.%"},
      {"Relativ permittivitet", has(190), s(191) + " ved " + s(190) + degrees},
      {"L&oslash;selighet (vann)", has(184), s(184) + " ved " + s(180) + degrees},
      {"L&oslash;sningsmidler", has(185), s(185)},
      {"Farge", has(14), s(14)},
      {"Utseende/konsistens", has(22), s(22)},
      {"Lukt", has(27), s(27)},
      {"Giftighet-metode", has(183), s(183) + " " + s(182)},
      {"Adm. norm", has(187), s(188) + " " + s(187)},
      {"Threshold limit value (TLV)", has(195), s(195) + " " + s(196)},
      {"Referanser", has(157), s(157)},
      {"Annet", has(194), s(194)},
  };
  std::string page = "<HTML><HEAD><!-- kommentar --><TITLE>TREBIN DATABLAD</TITLE></HEAD><BODY>";
  page += "<TABLE BORDER CELLSPACING=\"1\"><CAPTION><BIG><BIG>Tekniske data</BIG></BIG>";
  page += "</CAPTION><TR><TD><BIG>Chem. abstr. nr</BIG>.</TD><TD>" + s(5);
  for (const Row& row : rows) {
    page += std::string("</TD></TR><TR><TD><BIG>") + row.heading + "</BIG></TD><TD>";
    if (row.shown) page += row.text;
  }
  page += "</TD></TR></TABLE><P><A HREF=\"" + std::string(pageName) + ".htm\">Tilbake</A></BODY></HTML>";
  return page;
}

std::vector<HtmlPageFailure> WriteHtmlDataSheet(ChemRecord& record, std::string_view sheet,
                                                std::string_view pageName, const std::filesystem::path& folder) {
  std::vector<HtmlPageFailure> failed;
  const auto mapped = MapDataPath("dats\\htmfiles", folder);
  const auto pages = folder.empty() ? mapped : folder / mapped;
  // The folder is made only where a save may write: never through a link another user planted.
  std::filesystem::path resolved;
  int refused = 0;
  std::error_code folderError;
  if (ResolveWritePath(pages, &resolved, &refused)) {
    std::filesystem::create_directories(resolved, folderError);
  } else {
    folderError.assign(refused, std::generic_category());
  }
  const std::string name(pageName);
  const std::pair<std::string, std::string> files[] = {
      {name + ".htm", DataSheetPage(record, sheet, pageName)},
      {name + "1.htm", TechnicalPage(record, pageName)},
  };
  for (const auto& [file, content] : files) {
    int reason = 0;
    if (!RewriteFileAtomically(pages / file, content, nullptr, &reason, nullptr))
      failed.push_back({file, folderError ? folderError.value() : reason});
  }
  return failed;
}
