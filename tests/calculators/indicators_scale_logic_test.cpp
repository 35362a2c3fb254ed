/*
 * Checks PhTickCentre, the x centre of each pH tick on a stretched picture: at width 420, pH 1
 * sits 30 past pH 0.
 */
#include "calculators/indicators_scale_logic.h"

#include <gtest/gtest.h>

TEST(IndicatorsScale, TicksFollowTheStretchedPicture) {
  struct Case {
    int pH;
    int left;
    int width;
    double centre;
  };
  const Case cases[] = {{0, 163, 420, 163.5}, {1, 163, 420, 193.5}, {13, 163, 420, 553.5},
                        {14, 163, 420, 582.5}, {7, 0, 210, 105.25}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(PhTickCentre(c.pH, c.left, c.width), c.centre) << c.pH;
}
