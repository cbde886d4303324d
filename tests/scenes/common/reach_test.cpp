/*
 * Checks how points are kept within four edges, and how a second point is kept along with the
 * first. An edge holds two numbers: the line that triggers it and the value the point is put back
 * to.
 */
#include "scenes/common/reach.h"

#include <gtest/gtest.h>

namespace wrenfield {
namespace {

// Each edge puts a point back a little inside or outside the line that it tests.
constexpr Reach reach{.left = {207, 209}, .right = {696, 695}, .bottom = {320, 319}, .top = {1000, 999}};

TEST(Reach, PutsBackOnlyWhatReachesAnEdge) {
  struct Case {
    Vec2 point;
    Vec2 held;
  };
  // The trigger line itself counts as reached: x = 207 becomes 209, while 208 stays although it
  // lies below 209. The last case crosses two edges and is corrected on both axes.
  constexpr Case cases[] = {
      {{400, 500}, {400, 500}},     {{208, 500}, {208, 500}},     {{207, 500}, {209, 500}},
      {{100, 500}, {209, 500}},     {{695.5, 500}, {695.5, 500}}, {{696, 500}, {695, 500}},
      {{400, 320.5}, {400, 320.5}}, {{400, 320}, {400, 319}},     {{400, 1200}, {400, 999}},
      {{800, -50}, {695, 319}},
  };
  for (const auto& [point, held] : cases) EXPECT_EQ(reach.hold(point), held) << point.x << ", " << point.y;
  // A Reach without edges holds nothing back, however far out the point is.
  EXPECT_EQ(Reach{}.hold({-1e9, 1e9}), (Vec2{-1e9, 1e9}));
}

TEST(Reach, MovesAFollowerOnlyAlongTheAxisThatIsHeld) {
  constexpr Vec2 offset{-20, 130};
  EXPECT_EQ(reach.hold({400, 500}, Vec2{400, 500} + offset), (Vec2{380, 630}));
  // The follower would be at (80, 630). Its x becomes the edge's own 209, without the offset, and
  // its y stays free.
  EXPECT_EQ(reach.hold({100, 500}, Vec2{100, 500} + offset), (Vec2{209, 630}));
  EXPECT_EQ(reach.hold({400, 1100}, Vec2{400, 1100} + offset), (Vec2{380, 999}));
}

}  // namespace
}  // namespace wrenfield
