#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "core/notes/NotePlacement.h"

namespace rz {
namespace {

// The farthest corner of a 200 x 350 note on a 1024 x 768 screen.
constexpr NoteCorner kFarthest{1024 - 200, 768 - 350};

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
    EXPECT_EQ(placement.Place(c.wanted, kFarthest), c.placed) << c.wanted.x << "," << c.wanted.y;
  }
}

// Thousands of notes stored at one spot, as a file written by a script may
// hold them: each ends on the screen on a spot of its own. A step past the
// bottom edge goes on from the top, one past the right edge from the left.
TEST(NotePlacement, ThousandsAtOneSpotEachGetASpotOfTheirOwnOnTheScreen) {
  NotePlacement placement;
  std::set<std::pair<int, int>> spots;
  const auto apart = [&spots](NoteCorner at) {
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy)
        if (spots.contains({at.x + dx, at.y + dy})) return false;
    return true;
  };
  const std::pair<int, NoteCorner> some[] = {
      {0, {10, 10}}, {81, {415, 415}}, {82, {420, 1}}, {163, {0, 406}}};
  for (int n = 0; n < 5000; ++n) {
    const NoteCorner placed = placement.Place({10, 10}, kFarthest);
    ASSERT_TRUE(placed.x >= 0 && placed.x <= kFarthest.x && placed.y >= 0 &&
                placed.y <= kFarthest.y)
        << n << ": " << placed.x << "," << placed.y;
    ASSERT_TRUE(apart(placed)) << n << ": " << placed.x << "," << placed.y;
    spots.emplace(placed.x, placed.y);
    for (const auto& [index, expected] : some) {
      if (index == n) {
        EXPECT_EQ(placed, expected) << n;
      }
    }
  }
}

// A note whose every spot is taken stays at its own, and one stored off the
// screen starts on it.
TEST(NotePlacement, NoFreeSpotLeavesTheNoteAtItsOwnAndNoneStartsOffTheScreen) {
  NotePlacement placement;
  const NoteCorner farthest{9, 9};  // room for two spots 5 pixels apart
  EXPECT_EQ(placement.Place({0, 0}, farthest), (NoteCorner{0, 0}));
  EXPECT_EQ(placement.Place({0, 0}, farthest), (NoteCorner{5, 5}));
  EXPECT_EQ(placement.Place({0, 0}, farthest), (NoteCorner{0, 0}));
  EXPECT_EQ(placement.Place({5000, -40}, kFarthest), (NoteCorner{kFarthest.x, 0}));
}

}  // namespace
}  // namespace rz
