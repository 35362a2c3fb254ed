// The function plot dialog's controls, their looks and their English texts.
#pragma once

#include "framework/control_setup.h"
#include "framework/dialog_fields.h"
#include "framework/list_button_ids.h"

namespace funcplot {

// Control ids of the function plot dialog; several also sit inside the id ranges of kControls
// below, so an id changed here must be moved there as well.
inline constexpr int kDataField = 101;
inline constexpr int kEquationField = 102;
inline constexpr int kR2Field = 112;
inline constexpr int kSseField = 133;
inline constexpr int kTitleField = 139;
inline constexpr int kXAxisField = 140;
inline constexpr int kYAxisField = 141;
// The zoom code writes the range fields as kXMinField + 0..3, and kControls gives all four their
// font through the single range 120 to 123.
inline constexpr int kXMinField = 120;  // X-min, X-max, Y-min, Y-max follow
inline constexpr int kFunctionField = 10403;
inline constexpr int kManipulationField = 152;
// The two error fields have adjacent ids, so the single kControls entry 10462 to 10463 colours
// both red on grey.
inline constexpr int kFunctionError = 10462;
inline constexpr int kManipulationError = 10463;
inline constexpr int kHidePointsBox = 114;
inline constexpr int kGridBox = 134;
inline constexpr int kFrameBox = 135;
inline constexpr int kRadiansBox = 10465;
// The three radio ids are consecutive (10436 to 10438) and share one kControls entry, with
// kPlainRadio the highest of them.
inline constexpr int kPlainRadio = 10438;
inline constexpr int kFirstDerivativeRadio = 10436;
inline constexpr int kSecondDerivativeRadio = 10437;
inline constexpr int kFitList = 143;
inline constexpr int kInterpolationList = 10439;
inline constexpr int kNameField = 10167;
inline constexpr int kNameList = 10120;
inline constexpr int kCalculateButton = 10381;
inline constexpr int kPrintButton = 130;
inline constexpr int kPrintOptionsButton = 146;

inline constexpr ControlFont kHelv11{"Helv", -11};
inline constexpr ControlFont kHelv12{"Helv", -12};

// Each entry gives a first and last control id and the look given to every id from one to the
// other; a single control repeats its id.
inline constexpr ControlSetup kControls[] = {
    {100, 100, Grey(&kHelv11)},   {103, 111, Grey(&kHelv11)},   {113, 114, Grey(&kHelv11)},
    {124, 129, Grey(&kHelv11)},   {131, 132, Grey(&kHelv11)},   {134, 138, Grey(&kHelv11)},
    {142, 142, Grey(&kHelv11)},   {144, 145, Grey(&kHelv11)},   {149, 151, Grey(&kHelv11)},
    {153, 155, Grey(&kHelv11)},   {10433, 10433, Grey(&kHelv11)}, {10436, 10438, Grey(&kHelv11)},
    {10465, 10465, Grey(&kHelv11)}, {120, 123, FontOnly(&kHelv11)}, {139, 141, FontOnly(&kHelv11)},
    {143, 143, FontOnly(&kHelv11)}, {152, 152, FontOnly(&kHelv11)}, {10120, 10120, FontOnly(&kHelv11)},
    {10167, 10167, FontOnly(&kHelv11)}, {10403, 10403, FontOnly(&kHelv11)}, {10439, 10439, FontOnly(&kHelv11)},
    {102, 102, Grey(&kHelv11)},   {112, 112, Grey(&kHelv11)},   {133, 133, Grey(&kHelv11)},
    {10462, 10463, Colored(ControlColors::kRedOnGrey, &kHelv11)},
    {130, 130, Picture(ControlPicture::kButtonFace, "TBPRINT")},
    {101, 101, FontOnly(&kHelv12)},
};

// Pairs a control id with its English text; id 2 is the Close button, and the four list editing
// buttons take their ids from the shared list button header.
inline constexpr EnglishText kEnglishTexts[] = {
    {2, "Close"},
    {kCalculateButton, "Calculate"},
    {kPrintButton, "Print"},
    {142, "Fig.text:        Title                              X-axis               Y-axis"},
    {154, "Plot Function f(x)"},
    {155, "Data Manipulation f(x,y)"},
    {kHidePointsBox, "Hide points"},
    {kGridBox, "Grid"},
    {kFrameBox, "Frame"},
    {kRadiansBox, "Radians"},
    {150, "Derivatives"},
    {144, "Curve Fit"},
    {149, "Interpolate"},
    {129, "Name (X Y data)"},
    {kListBeforeButton, "Before"},
    {kListAfterButton, "After"},
    {kListReplaceButton, "Replace"},
    {kListDeleteButton, "Delete"},
    {127, "Edit list box"},
    {128, "Save"},
    {103, "No function"},
    {110, "Best fit"},
};

}  // namespace funcplot
