#include "tools/bitmap_gen/solubility_data.h"

#include <stdexcept>

namespace {

constexpr std::string_view kAnions[] = {"Cl^-",   "Br^-",    "I^-",      "OH^-",      "S^2-", "SO_4^2-",
                                        "CO_3^2-", "CrO_4^2-", "PO_4^3-", "C_2O_4^2-", "NO_3^-"};

// Cell codes: first letter S soluble, s slightly soluble, I insoluble, X reacts with water or the anion
// (hydrolysis, redox, decomposition); second letter the colour of the solid (- for none):
// w white, p pale yellow, y yellow, o orange, r red, m red-brown, b brown, k black, u light blue,
// c blue-green, l light green, e grey-green, i pink, v violet.
constexpr CationRow kRows[] = {
    //               Cl  Br  I   OH  S   SO4 CO3 CrO4 PO4 C2O4 NO3
    {"Ag^+", 1,     "Iw Ip Iy Ib Ik sw Ip Im Iy Iw S-"},
    {"Pb^2+", 1,    "sw sw Iy Iw Ik Iw Iw Iy Iw Iw S-"},
    {"Hg_2^2+", 1,  "Iw Ip Il X- X- sw X- Ir Iw Iw S-"},
    {"Hg^2+", 2,    "S- sw Ir Iy Ik X- X- sr Iw Iw S-"},
    {"Cu^2+", 2,    "S- S- X- Iu Ik S- Ic Ib Iu Iu S-"},
    {"Bi^3+", 2,    "X- X- Ib Iw Ib X- Iw Io Iw Iw X-"},
    {"Cd^2+", 2,    "S- S- S- Iw Iy S- Iw S- Iw Iw S-"},
    {"Sn^2+", 2,    "S- S- so Iw Ib S- X- X- Iw Iw X-"},
    {"Fe^2+", 3,    "S- S- S- Il Ik S- Iw X- Iw Iy S-"},
    {"Fe^3+", 3,    "S- S- X- Im X- S- X- X- Ip S- S-"},
    {"Al^3+", 3,    "S- S- S- Iw X- S- X- X- Iw S- S-"},
    {"Cr^3+", 3,    "S- S- S- Ie X- S- X- X- Ie S- S-"},
    {"Ni^2+", 3,    "S- S- S- Il Ik S- Il S- Il Il S-"},
    {"Co^2+", 3,    "S- S- S- Ii Ik S- Iv S- Iv Ii S-"},
    {"Mn^2+", 3,    "S- S- S- Iw Ii S- Iw S- Iw Iw S-"},
    {"Zn^2+", 3,    "S- S- S- Iw Iw S- Iw Iy Iw Iw S-"},
    {"Ca^2+", 4,    "S- S- S- sw S- sw Iw S- Iw Iw S-"},
    {"Sr^2+", 4,    "S- S- S- sw S- Iw Iw sy Iw Iw S-"},
    {"Ba^2+", 4,    "S- S- S- S- S- Iw Iw Iy Iw sw S-"},
    {"Mg^2+", 5,    "S- S- S- Iw X- S- sw S- Iw sw S-"},
    {"Na^+", 5,     "S- S- S- S- S- S- S- S- S- S- S-"},
    {"K^+", 5,      "S- S- S- S- S- S- S- S- S- S- S-"},
    {"NH_4^+", 5,   "S- S- S- X- S- S- S- S- S- S- S-"},
};

Colour PrecipitateColour(char code) {
  switch (code) {
    case 'w': return {250, 250, 250};
    case 'p': return {250, 240, 170};
    case 'y': return {250, 215, 30};
    case 'o': return {245, 140, 30};
    case 'r': return {215, 40, 30};
    case 'm': return {160, 55, 35};
    case 'b': return {120, 75, 40};
    case 'k': return {30, 30, 30};
    case 'u': return {120, 170, 235};
    case 'c': return {70, 170, 160};
    case 'l': return {160, 210, 120};
    case 'e': return {110, 140, 100};
    case 'i': return {240, 160, 170};
    case 'v': return {150, 90, 170};
    case '-': return {};
  }
  throw std::invalid_argument("unknown precipitate colour code");
}

Solubility SolubilityOf(char code) {
  switch (code) {
    case 'S': return Solubility::kSoluble;
    case 's': return Solubility::kSlightlySoluble;
    case 'I': return Solubility::kInsoluble;
    case 'X': return Solubility::kReacts;
  }
  throw std::invalid_argument("unknown solubility code");
}

}  // namespace

std::span<const std::string_view> AnionColumns() { return kAnions; }

std::span<const CationRow> CationRows() { return kRows; }

SolubilityCell CellAt(const CationRow& row, int column) {
  std::string_view code = row.cells.substr(static_cast<std::size_t>(column) * 3, 2);
  if (code.size() != 2) throw std::out_of_range("solubility row too short");
  return {SolubilityOf(code[0]), PrecipitateColour(code[1])};
}
