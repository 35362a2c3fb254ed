// Drawing helpers over a cairo image surface: colours, shapes, shaded balls and text.
#pragma once

#include <cairo.h>

#include <initializer_list>
#include <string_view>

struct Colour {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 255;
};

// Mixes two colours: t = 0 gives a, t = 1 gives b.
Colour Blend(Colour a, Colour b, double t);

namespace palette {
inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};
inline constexpr Colour kFace{192, 192, 192};  // the 3-D face and dialog grey
inline constexpr Colour kShadow{128, 128, 128};
inline constexpr Colour kDark{64, 64, 64};
inline constexpr Colour kRed{220, 40, 40};
inline constexpr Colour kOrange{240, 140, 30};
inline constexpr Colour kYellow{250, 220, 40};
inline constexpr Colour kGreen{40, 160, 60};
inline constexpr Colour kBlue{40, 90, 200};
inline constexpr Colour kNavy{20, 40, 110};
inline constexpr Colour kGlass{225, 240, 250};
}  // namespace palette

struct Point {
  double x = 0;
  double y = 0;
};

enum class Align { kLeft, kCentre, kRight };

class Canvas {
 public:
  explicit Canvas(cairo_surface_t* surface);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* Context() const { return cr_; }
  int Width() const;
  int Height() const;

  void SetSource(Colour colour);
  void Clear(Colour colour);
  void FillRect(double x, double y, double w, double h, Colour colour);
  // One-pixel frame just inside the pixel rectangle.
  void FrameRect(int x, int y, int w, int h, Colour colour);
  void RoundRect(double x, double y, double w, double h, double radius, Colour fill);
  void RoundFrame(double x, double y, double w, double h, double radius, double width, Colour colour);
  void Line(Point from, Point to, double width, Colour colour);
  void Polyline(std::initializer_list<Point> points, double width, Colour colour);
  void FillPolygon(std::initializer_list<Point> points, Colour fill);
  void OutlinePolygon(std::initializer_list<Point> points, double width, Colour colour);
  void Disc(Point centre, double radius, Colour fill);
  void Ring(Point centre, double radius, double width, Colour colour);
  // A sphere lit from the upper left.
  void Ball(Point centre, double radius, Colour colour);
  // A filled shape with a top-to-bottom gradient; the path must be built by the caller.
  void FillPathVertical(double top, double bottom, Colour top_colour, Colour bottom_colour);

  // Text on a baseline; size is the em height in pixels.
  void Text(std::string_view utf8, Point baseline, double size, Colour colour, Align align = Align::kLeft,
            bool bold = false);
  double TextWidth(std::string_view utf8, double size, bool bold = false);

  // Exact pixel access for data pictures.
  void SetPixel(int x, int y, Colour colour);

 private:
  void PolygonPath(std::initializer_list<Point> points);
  void SelectFont(double size, bool bold);

  cairo_surface_t* surface_;
  cairo_t* cr_;
};
