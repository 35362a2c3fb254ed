/*
 * Fits one axis's tick labels into their rooms on the device by trying the labels as given, then
 * plain digits, then an exponent form, and at last the narrower rewriting in shrinking font
 * heights. DigitsOf splits a label into sign, significant digits and the power of ten of the last
 * digit, and PlainNotation and ExponentNotation rebuild text from that. Place positions each label
 * through StartInside and records how far the room fell short, which PlaceTickLabels uses to
 * choose the next height.
 */
#include "plots/function_plot_tick_label_fit_logic.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

// A label's number as sign, significant digits (no leading or trailing zero) and the power of ten of the last.
struct DecimalDigits {
  bool negative = false;
  std::string digits;
  // For -1.23402E+6 the digits are 123402 and lastPower is 1, meaning -123402 × 10.
  int lastPower = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::optional<DecimalDigits> DigitsOf(const std::string& label) {
  DecimalDigits d;
  std::size_t i = 0;
  if (i < label.size() && label[i] == '-') {
    d.negative = true;
    ++i;
  }
  int pointAt = -1, count = 0;
  for (; i < label.size() && (IsDigit(label[i]) || (label[i] == '.' && pointAt < 0)); ++i) {
    if (label[i] == '.') {
      pointAt = count;
    } else {
      d.digits += label[i];
      ++count;
    }
  }
  if (count == 0) return std::nullopt;
  int exponent = 0;
  if (i < label.size()) {
    // Only an exponent may follow the digits: E, a sign and at least one digit; anything else
    // means the label is no number.
    if (label[i] != 'E' || i + 2 >= label.size() || (label[i + 1] != '+' && label[i + 1] != '-')) return std::nullopt;
    const std::string power = label.substr(i + 2);
    // At most four exponent digits keep atoi within int range.
    if (power.size() > 4 || !std::all_of(power.begin(), power.end(), IsDigit)) return std::nullopt;
    exponent = std::atoi(power.c_str()) * (label[i + 1] == '-' ? -1 : 1);
  }
  // Each digit after the point lowers the power: 0.000123458 has ten digits, nine of them after
  // the point, so lastPower starts at -9.
  d.lastPower = exponent - (pointAt < 0 ? 0 : count - pointAt);
  // All-zero digits are erased whole, and the empty digits then stand for zero.
  d.digits.erase(0, std::min(d.digits.find_first_not_of('0'), d.digits.size()));
  while (!d.digits.empty() && d.digits.back() == '0') {
    d.digits.pop_back();
    ++d.lastPower;
  }
  return d;
}

std::string Signed(const DecimalDigits& d, const std::string& text) { return d.negative ? "-" + text : text; }

enum class Notation { AsGiven, Plain, Exponent };

std::string InNotation(const std::string& label, Notation notation) {
  switch (notation) {
    case Notation::Plain:
      return PlainNotation(label);
    case Notation::Exponent:
      return ExponentNotation(label);
    default:
      return label;
  }
}

// The start of a label `width` wide in its room: its layout place when it lies inside there, else moved inside.
std::optional<int> StartInside(const TickLabelRoom& room, int layoutX, int width) {
  if (layoutX >= room.low && layoutX + width <= room.high) return layoutX;
  // Example: room 2 to 480 with moveHigh 480, place 470 and width 30 give min(470, 450) = 450. A
  // label wider than moveHigh - low gets no start.
  const int x = std::min(std::max(layoutX, room.low), room.moveHigh - width);
  if (x < room.low) return std::nullopt;
  return x;
}

struct Attempt {
  PlacedTickLabels placed;
  bool fits = true;
  double roomShare = 1;  // the smallest room over width of a label that does not fit
};

Attempt Place(const std::vector<TickLabelRoom>& rooms, Notation notation, int height,
              const TickLabelLayoutX& layoutX, const TickLabelWidth& width) {
  Attempt attempt;
  attempt.placed.height = height;
  for (const TickLabelRoom& room : rooms) {
    const std::string text = InNotation(room.label, notation);
    const int wide = width(text, height);
    const int wanted = layoutX(room.tick, text);
    const std::optional<int> x = StartInside(room, wanted, wide);
    if (!x) {
      attempt.fits = false;
      if (wide > 0)
        attempt.roomShare = std::min(attempt.roomShare, static_cast<double>(room.moveHigh - room.low) / wide);
    }
    // A label that does not fit is still listed, at its place pulled left to end at high, but not
    // left of low.
    attempt.placed.labels.push_back({text, x.value_or(std::max(room.low, std::min(wanted, room.high - wide)))});
  }
  return attempt;
}

int WidestOf(const std::vector<TickLabelRoom>& rooms, Notation notation, int height, const TickLabelWidth& width) {
  int widest = 0;
  for (const TickLabelRoom& room : rooms) widest = std::max(widest, width(InNotation(room.label, notation), height));
  return widest;
}

}  // namespace

PlacedTickLabels PlaceTickLabels(const std::vector<TickLabelRoom>& rooms, int height, const TickLabelLayoutX& layoutX,
                                 const TickLabelWidth& width) {
  for (const Notation notation : {Notation::AsGiven, Notation::Plain, Notation::Exponent}) {
    Attempt attempt = Place(rooms, notation, height, layoutX, width);
    if (attempt.fits) return attempt.placed;
  }
  Notation narrowest = Notation::AsGiven;
  for (const Notation notation : {Notation::Plain, Notation::Exponent}) {
    // Compares the widest label at the full height; a strict less keeps the earlier notation on a
    // tie.
    if (WidestOf(rooms, notation, height, width) < WidestOf(rooms, narrowest, height, width)) narrowest = notation;
  }
  const int lowest = std::max(1, height / 2);
  Attempt attempt = Place(rooms, narrowest, height, layoutX, width);
  for (int h = height; !attempt.fits && h > lowest;) {
    // Each round shrinks by at least one pixel, down to the room share when that is smaller, but
    // never below half the height: 16 with a share of 0.8 becomes 12.
    h = std::max(lowest, std::min(h - 1, static_cast<int>(h * attempt.roomShare)));
    attempt = Place(rooms, narrowest, h, layoutX, width);
  }
  // When no height fits, the last attempt, made at the lowest height, is returned.
  return attempt.placed;
}

std::string PlainNotation(const std::string& label) {
  const std::optional<DecimalDigits> d = DigitsOf(label);
  if (!d) return label;
  if (d->digits.empty()) return "0";
  const int count = static_cast<int>(d->digits.size());
  if (d->lastPower >= 0) return Signed(*d, d->digits + std::string(static_cast<std::size_t>(d->lastPower), '0'));
  const int beforePoint = count + d->lastPower;
  if (beforePoint > 0) return Signed(*d, d->digits.substr(0, beforePoint) + "." + d->digits.substr(beforePoint));
  // Example: digits 123458 with lastPower -9 give beforePoint -3, so the text is "0." + "000" +
  // "123458".
  return Signed(*d, "0." + std::string(static_cast<std::size_t>(-beforePoint), '0') + d->digits);
}

std::string ExponentNotation(const std::string& label) {
  const std::optional<DecimalDigits> d = DigitsOf(label);
  if (!d) return label;
  if (d->digits.empty()) return "0";
  // The power of the leading digit: -9 + 6 - 1 = -4 for 0.000123458.
  const int power = d->lastPower + static_cast<int>(d->digits.size()) - 1;
  const std::string mantissa = d->digits.size() > 1 ? d->digits.substr(0, 1) + "." + d->digits.substr(1) : d->digits;
  return Signed(*d, mantissa + "E" + (power < 0 ? "-" : "+") + std::to_string(std::abs(power)));
}
