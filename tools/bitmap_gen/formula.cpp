/*
 * Lays out chemical formulas written with two markers: "_" followed by digits gives a subscript,
 * and "^" followed by digits and an optional sign gives a charge. Split breaks the text into
 * pieces. Layout measures each piece and also draws it when a colour is given, so FormulaWidth and
 * DrawFormula share one layout and alignment uses exactly the width that drawing produces.
 */
#include "tools/bitmap_gen/formula.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

enum class Place { kNormal, kSubscript, kCharge };

struct Piece {
  std::string text;
  Place place;
};

constexpr double kSmall = 0.7;      // index size relative to the formula size
constexpr double kDrop = 0.28;      // subscript baseline below the main one
constexpr double kRaise = 0.42;     // charge baseline above the main one

// For example, "SO_4^2-" splits into "SO" normal, "4" subscript and "2−" charge; a marker with
// nothing valid after it yields an empty piece.
std::vector<Piece> Split(std::string_view formula) {
  std::vector<Piece> pieces;
  std::size_t i = 0;
  while (i < formula.size()) {
    char c = formula[i];
    if (c == '_' || c == '^') {
      std::size_t end = i + 1;
      while (end < formula.size() && std::isdigit(static_cast<unsigned char>(formula[end]))) ++end;
      if (c == '^' && end < formula.size() && (formula[end] == '+' || formula[end] == '-')) ++end;
      std::string text(formula.substr(i + 1, end - i - 1));
      // A trailing hyphen in a charge becomes U+2212, the minus sign.
      if (c == '^' && !text.empty() && text.back() == '-') text.replace(text.size() - 1, 1, "\u2212");
      pieces.push_back({text, c == '_' ? Place::kSubscript : Place::kCharge});
      i = end;
    } else {
      std::size_t end = formula.find_first_of("_^", i);
      if (end == std::string_view::npos) end = formula.size();
      pieces.push_back({std::string(formula.substr(i, end - i)), Place::kNormal});
      i = end;
    }
  }
  return pieces;
}

// Lays the pieces out from x = 0; draws them when colour is given. Returns the width.
double Layout(Canvas& canvas, std::string_view formula, Point baseline, double size, const Colour* colour) {
  std::vector<Piece> pieces = Split(formula);
  double x = 0;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    double piece_size = piece.place == Place::kNormal ? size : size * kSmall;
    // y grows downward, so a subscript moves down and a charge moves up: at size 20, indices are
    // 14 high, subscripts drop 5.6 and charges rise 8.4.
    double dy = piece.place == Place::kSubscript ? size * kDrop : piece.place == Place::kCharge ? -size * kRaise : 0;
    double width = canvas.TextWidth(piece.text, piece_size);
    // A subscript followed directly by a charge shares its column, so the two stack and x advances
    // by the wider of them; in "SO_4^2-", "4" and "2−" start at the same x.
    bool stacked_next = piece.place == Place::kSubscript && i + 1 < pieces.size() &&
                        pieces[i + 1].place == Place::kCharge;
    if (colour != nullptr) canvas.Text(piece.text, {baseline.x + x, baseline.y + dy}, piece_size, *colour);
    if (stacked_next) {
      const Piece& charge = pieces[++i];
      double charge_width = canvas.TextWidth(charge.text, size * kSmall);
      if (colour != nullptr) {
        canvas.Text(charge.text, {baseline.x + x, baseline.y - size * kRaise}, size * kSmall, *colour);
      }
      width = std::max(width, charge_width);
    }
    x += width;
  }
  return x;
}

}  // namespace

double FormulaWidth(Canvas& canvas, std::string_view formula, double size) {
  return Layout(canvas, formula, {0, 0}, size, nullptr);
}

void DrawFormula(Canvas& canvas, std::string_view formula, Point baseline, double size, Colour colour, Align align) {
  // The formula is measured first and then drawn from the shifted baseline: width 40 centred on x
  // 100 starts at x 80.
  double width = FormulaWidth(canvas, formula, size);
  if (align == Align::kCentre) baseline.x -= width / 2;
  if (align == Align::kRight) baseline.x -= width;
  Layout(canvas, formula, baseline, size, &colour);
}
