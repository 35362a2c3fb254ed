/*
 * Defines the non-temperature unit groups from exact base constants. Each factor converts one of
 * its unit into the group's first unit, which has factor 1. Derived factors are built by
 * multiplication so they follow the same definitions. For example, kPoundForce is 0.45359237 *
 * 9.80665, and kHorsepower is 550 * kFoot * kPoundForce.
 */
#include "calculators/conversion_table.h"

namespace {

// Exact definitions (SI, international yard and pound, standard gravity, IT calorie and Btu).
constexpr double kInch = 0.0254;
constexpr double kFoot = 0.3048;
constexpr double kPound = 0.45359237;
constexpr double kStandardGravity = 9.80665;
constexpr double kPoundForce = kPound * kStandardGravity;
constexpr double kPoundal = kPound * kFoot;
constexpr double kLongTonForce = 2240 * kPoundForce;
constexpr double kSquareFoot = kFoot * kFoot;
constexpr double kSquareInch = kInch * kInch;
constexpr double kMillimetreOfMercury = 133.322387415;
// Pressure of a one-inch column with density 1000 under standard gravity.
constexpr double kInchOfWater = kInch * 1000 * kStandardGravity;
constexpr double kBtu = 1055.05585262;
constexpr double kHorsepower = 550 * kFoot * kPoundForce;

// The order within a group fixes the order of ConvertGroup's results.
constexpr ConversionUnit kPressure[] = {
    {111, 1},
    {112, kPoundal / kSquareFoot},
    {113, kPoundForce / kSquareFoot},
    {114, kMillimetreOfMercury},
    {115, kInchOfWater},
    {116, 12 * kInchOfWater},
    {117, kInch * 1000 * kMillimetreOfMercury},
    {118, kPoundForce / kSquareInch},
    {119, 100000},
    {120, 101325},
    {121, kLongTonForce / kSquareFoot},
    {122, kLongTonForce / kSquareInch},
};

constexpr ConversionUnit kEnergy[] = {
    {147, 1},
    {148, 1e-7},
    {149, 3600 * kHorsepower},
    {150, 4185500},
    {151, 100000 * kBtu},
    {152, 4.1868},
    {153, kBtu},
    {154, 3600000},
};

constexpr ConversionUnit kPower[] = {
    {167, 1},
    {168, kHorsepower},
    {169, 75 * kStandardGravity},
};

constexpr ConversionUnit kForce[] = {
    {190, 1},
    {191, 1e-5},
    {192, kPoundal},
    {193, kPoundForce / 16},
    {194, kPoundForce},
    {195, kStandardGravity},
    {196, kLongTonForce},
};

constexpr ConversionUnit kLength[] = {
    {171, 1},
    {172, kInch},
    {173, kFoot},
    {174, 3 * kFoot},
    {175, 5280 * kFoot},
};

// The ounce of this group is the troy ounce.
constexpr ConversionUnit kMass[] = {
    {208, 1},
    {209, kPound / 7000},
    {210, 480 * kPound / 7000},
    {211, kPound},
};

}  // namespace

// Spans over the arrays above, in the order ConvertUnits tries them.
const std::array<std::span<const ConversionUnit>, 6> kConversionGroups = {kPressure, kEnergy, kPower,
                                                                           kForce,    kLength, kMass};
