// The control set-up of a dialog template as data: which controls get a wrapper and what each is given
// (colours and brush, a font, a picture). Each tool's template has one table:
//
//   constexpr ControlFont kFixedsys12{"Fixedsys", -12};
//   constexpr ControlSetup kBalansereControls[] = {
//       {101, 103, Grey()}, {10006, 10006, White()}, {10112, 10112, Grey(&kFixedsys12)},
//   };
//   constexpr DialogSetup kBalansereSetup{kBalansereControls};
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/afx/wnd.h"
#include "platform/gdi/gdi_constants.h"

// The colours a wrapper sets on its control's DC, each with a solid brush of the background colour and the
// transparent background mode.
enum class ControlColors : std::uint8_t {
  kDefault,       // no colours, no brush: the class library's default colours
  kGrey,          // background 192,192,192
  kWhite,         // background 255,255,255
  kBlackOnBlack,  // text and background black: bars
  kBlueOnGrey,
  kRedOnGrey,
  kBlackOnGrey,
};

// A font of CreateFont with the character height in pixels (negative) and the attributes the tables name.
struct ControlFont {
  const char* face;
  int height;
  int weight = FW_NORMAL;
  bool italic = false;
  bool underline = false;
};

enum class ControlPicture : std::uint8_t {
  kNone,
  kStretched,   // a single picture over the whole button
  kCentred,     // a single picture at its own size in the middle, when it fits
  kButtonFace,  // a 3-D push button with the picture stretched into its face
  kBackdrop,    // the parent paints the picture, stretched, where the hidden button was
};

struct ControlLook {
  ControlColors colors = ControlColors::kDefault;
  const ControlFont* font = nullptr;
  ControlPicture picture = ControlPicture::kNone;
  const char* bitmap = nullptr;
  bool repicks = false;  // a list box that tells a click on its selected entry (RepickListBox)
};

constexpr ControlLook Grey(const ControlFont* font = nullptr) { return {ControlColors::kGrey, font}; }
constexpr ControlLook White(const ControlFont* font = nullptr) { return {ControlColors::kWhite, font}; }
constexpr ControlLook Colored(ControlColors colors, const ControlFont* font = nullptr) { return {colors, font}; }
constexpr ControlLook FontOnly(const ControlFont* font) { return {ControlColors::kDefault, font}; }
// A list box whose selection shows an entry: a click on the entry selected shows it again.
constexpr ControlLook Repicking(ControlLook look = {}) {
  look.repicks = true;
  return look;
}
constexpr ControlLook Picture(ControlPicture picture, const char* bitmap) {
  return {ControlColors::kDefault, nullptr, picture, bitmap};
}

// Every control with an id in first..last that the template holds gets a wrapper with this look.
struct ControlSetup {
  int first_id;
  int last_id;
  ControlLook look;
};

struct DialogSetup {
  std::span<const ControlSetup> controls;
  // The stock brush of the dialog's background: LTGRAY_BRUSH, or WHITE_BRUSH for plotting dialogs.
  int background_brush = LTGRAY_BRUSH;
};

// The wrappers a dialog attached to its controls, destroyed with it.
class AttachedControls {
 public:
  // Attaches a wrapper of the control's class (a picture button for a picture look) to each control of the
  // table, in table order, and gives it its look. Ids the template does not hold are skipped.
  void Attach(CWnd& dialog, std::span<const ControlSetup> controls);

 private:
  std::vector<std::unique_ptr<CWnd>> wrappers_;
};
