// Tick labels kept whole inside the window or page they are drawn on, saying the values of their ticks: a
// label stands where the layout puts it when it lies inside there; else it is moved inside; else the axis is
// written in another notation of the same values; else in a smaller font.
#pragma once

#include <functional>
#include <string>
#include <vector>

// One label and the room it may take on the device (x from `low` to `high`). A label moved from its place must
// end at `moveHigh` or left of it (a Y label before its tick mark).
struct TickLabelRoom {
  std::string label;
  int tick = 0;  // where the tick stands, as the layout takes it
  int low = 0, high = 0, moveHigh = 0;
};

struct PlacedTickLabel {
  std::string text;
  int x = 0;
};

struct PlacedTickLabels {
  std::vector<PlacedTickLabel> labels;  // one for each room, in order
  int height = 0;                       // the font height they are written in
};

// Where the layout starts `text` at `tick` (at the full height).
using TickLabelLayoutX = std::function<int(int tick, const std::string& text)>;
// The width of `text` in the label font of `height`.
using TickLabelWidth = std::function<int(const std::string& text, int height)>;

// The labels of one axis, all in one notation and one font height: the labels as given at `height` when they
// all fit, else all in plain digits or all with an exponent, else the narrower of these in the largest height
// down to half of `height` at which they fit. Labels that fit nowhere start at their `low`.
PlacedTickLabels PlaceTickLabels(const std::vector<TickLabelRoom>& rooms, int height, const TickLabelLayoutX& layoutX,
                                 const TickLabelWidth& width);

// The number of a tick label ("-1.23402E+6", "0.000123458") written with the same digits in plain digits
// ("-1234020") or with an exponent whose leading zeros are dropped ("1.23458E-4"). A label that is no such
// number is given back as it is.
std::string PlainNotation(const std::string& label);
std::string ExponentNotation(const std::string& label);
