#include <gtest/gtest.h>

#include "platform/gdi/region.h"

namespace {

int PixelCount(const Region& r) {
  int n = 0;
  for (const RECT& rect : r.Rects()) n += (rect.right - rect.left) * (rect.bottom - rect.top);
  return n;
}

}  // namespace

TEST(Region, UnionOfOverlappingRectsCountsEachPixelOnce) {
  Region r;
  r.AddRect({0, 0, 10, 10});
  r.AddRect({5, 5, 15, 15});
  EXPECT_EQ(PixelCount(r), 100 + 100 - 25);
  EXPECT_EQ(r.Bounds(), (RECT{0, 0, 15, 15}));
  EXPECT_TRUE(r.Contains({14, 14}));
  EXPECT_FALSE(r.Contains({14, 0}));
  EXPECT_FALSE(r.Contains({15, 14}));  // right and bottom exclusive
}

TEST(Region, EqualPixelSetsCompareEqualWhateverTheOrderOfAdding) {
  Region a, b;
  a.AddRect({0, 0, 10, 5});
  a.AddRect({0, 5, 10, 10});
  b.AddRect({0, 0, 5, 10});
  b.AddRect({5, 0, 10, 10});
  EXPECT_EQ(a, b);
  EXPECT_EQ(a.Rects().size(), 1u);
}

TEST(Region, SubtractIntersectAndOffset) {
  Region r(RECT{0, 0, 10, 10});
  r.Subtract(RECT{3, 3, 7, 7});
  EXPECT_EQ(PixelCount(r), 100 - 16);
  EXPECT_FALSE(r.Contains({5, 5}));
  EXPECT_EQ(r.Bounds(), (RECT{0, 0, 10, 10}));

  r.Intersect(RECT{0, 0, 5, 5});
  EXPECT_EQ(PixelCount(r), 25 - 4);

  r.Offset(10, 20);
  EXPECT_TRUE(r.Contains({10, 20}));
  EXPECT_FALSE(r.Contains({14, 24}));

  Region other(RECT{12, 22, 100, 100});
  r.Intersect(other);
  EXPECT_EQ(r.Bounds(), (RECT{12, 22, 15, 25}));
}

TEST(Region, EmptyInputsLeaveItEmpty) {
  Region r;
  r.AddRect({5, 5, 5, 10});
  r.AddRect({5, 5, 2, 10});
  EXPECT_TRUE(r.Empty());
  EXPECT_EQ(r.Bounds(), (RECT{}));
  r.AddRect({0, 0, 4, 4});
  r.Intersect(RECT{10, 10, 20, 20});
  EXPECT_TRUE(r.Empty());
  EXPECT_FALSE(r.Intersects({0, 0, 100, 100}));
}

// Copies are independent; a moved-from region is empty and usable.
TEST(Region, CopiesAndMovesKeepTheirOwnPixels) {
  Region original(RECT{0, 0, 10, 10});
  original.Subtract(RECT{2, 2, 4, 4});  // more than one rectangle
  Region copy = original;
  copy.AddRect({20, 20, 30, 30});
  EXPECT_FALSE(original.Contains({25, 25}));
  EXPECT_TRUE(copy.Contains({25, 25}));
  Region moved = std::move(copy);
  EXPECT_TRUE(moved.Contains({25, 25}));
  EXPECT_TRUE(copy.Empty());  // NOLINT(bugprone-use-after-move): a moved-from region is empty
  copy.AddRect({0, 0, 1, 1});
  EXPECT_EQ(copy.Rects().size(), 1u);
  Region& same = original;
  original = same;
  EXPECT_EQ(original.Rects().size(), 4u);
  original = std::move(moved);
  EXPECT_EQ(original.Bounds(), (RECT{0, 0, 30, 30}));
}
