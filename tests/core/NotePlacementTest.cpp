#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/notes/NotePlacement.h"

namespace rz {
namespace {

TEST(NotePlacement, ACornerWithinThreePixelsOfAPlacedOneStepsOnByFive) {
  NotePlacement placement;
  const struct {
    NoteCorner wanted, placed;
  } cases[] = {
      {{100, 100}, {100, 100}}, {{101, 101}, {106, 106}},  // 1 px from the first: one step on
      {{100, 100}, {110, 110}},                            // past both
      {{103, 100}, {103, 100}},                            // 3 px apart is apart
      {{98, 102}, {103, 107}},                             // one step clears every note
  };
  for (const auto& c : cases) {
    EXPECT_EQ(placement.Place(c.wanted), c.placed) << c.wanted.x << "," << c.wanted.y;
  }
}

// Thousands of notes stored at one spot, as a file written by a script may
// hold them: every one ends on a spot of its own.
TEST(NotePlacement, ThousandsAtOneSpotEachGetASpotOfTheirOwn) {
  NotePlacement placement;
  std::set<std::pair<int, int>> spots;
  for (int n = 0; n < 5000; ++n) {
    const NoteCorner placed = placement.Place({10 + n % 2, 10});
    EXPECT_TRUE(spots.emplace(placed.x, placed.y).second);
  }
  EXPECT_TRUE(placement.IsTaken({10, 10}));
  EXPECT_FALSE(placement.IsTaken({13, 10}));
}

}  // namespace
}  // namespace rz
