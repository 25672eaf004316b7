/*
 * Checks the placement arithmetic that NoteGeometry gives the note windows against a fixed 1024 by
 * 768 screen: snapping to edges, pulling a window back onto the screen, and a single resize step.
 * Each table row carries its own name, and that name is streamed into the failure message so a
 * failing row identifies itself.
 */
#include <gtest/gtest.h>

#include "ui/notes/NoteGeometry.h"

namespace rz {
namespace {

const QSize kScreen(1024, 768);

struct SnapCase {
  const char* name;
  QRect window;
  int margin;
  QPoint expected;
};

TEST(NoteGeometry, SnapToEdgesPullsToTheNearestEdgesWithinTheMargin) {
  // In the right row, x = 1024 - 200 - 4 = 820 leaves a 4-pixel gap, which is under the margin of
  // 10, so the window lands flush at 824. A gap of exactly 10, as in the later row, is left alone.
  const SnapCase cases[] = {
      {"left", {5, 300, 200, 100}, 10, {0, 300}},
      {"right", {1024 - 200 - 4, 300, 200, 100}, 10, {824, 300}},
      {"top", {400, 7, 200, 100}, 10, {400, 0}},
      {"bottom", {400, 768 - 100 - 9, 200, 100}, 10, {400, 668}},
      {"corner tie goes into the corner", {6, 6, 200, 100}, 10, {0, 0}},
      {"only the nearest edge acts", {5, 8, 200, 100}, 10, {0, 8}},
      {"a gap equal to the margin stays", {10, 300, 200, 100}, 10, {10, 300}},
      {"past the edge comes back", {-30, 300, 200, 100}, 10, {0, 300}},
      {"wider than the screen keeps left 0", {30, 300, 1100, 100}, 100, {0, 300}},
  };
  for (const SnapCase& c : cases)
    EXPECT_EQ(NoteGeometry::SnapToEdges(c.window, kScreen, c.margin), c.expected) << c.name;
}

TEST(NoteGeometry, OnScreenPutsTheWindowBackLeftAndTopFirst) {
  EXPECT_FALSE(NoteGeometry::PastScreenEdge({0, 0, 1024, 768}, kScreen));
  EXPECT_TRUE(NoteGeometry::PastScreenEdge({-1, 0, 100, 100}, kScreen));
  // 1000 + 25 = 1025 goes past the 1024-pixel width by one pixel.
  EXPECT_TRUE(NoteGeometry::PastScreenEdge({1000, 0, 25, 100}, kScreen));
  EXPECT_EQ(NoteGeometry::OnScreen({-20, -5, 200, 100}, kScreen), QPoint(0, 0));
  EXPECT_EQ(NoteGeometry::OnScreen({950, 700, 200, 100}, kScreen), QPoint(824, 668));
  // A width of 1100 cannot fit. The left edge is first set to 0, then the right edge is brought to
  // 1024, giving 1024 - 1100 = -76.
  EXPECT_EQ(NoteGeometry::OnScreen({-20, 10, 1100, 100}, kScreen), QPoint(-76, 10));
}

struct ResizeCase {
  const char* name;
  QSize size;
  QPoint mouse;  // the anchor is (50, 50)
  QSize expected;
  bool refused;
};

TEST(NoteGeometry, ResizeStepsAndRefusals) {
  const QSize minimum(120, 114);
  // Each step adds the mouse's offset from (50, 50). For example, (60, 57) gives +10 and +7, so
  // 200x300 becomes 210x307. (-350, -350) gives -400 each way, and both sides stop at the 120x114
  // minimum.
  const ResizeCase cases[] = {
      {"grow both", {200, 300}, {60, 57}, {210, 307}, false},
      {"shrink both", {200, 300}, {45, 40}, {195, 290}, false},
      {"narrower than the minimum is refused", {119, 300}, {40, 50}, {119, 300}, true},
      {"a refused horizontal step drops the vertical one", {119, 300}, {40, 60}, {119, 300}, true},
      {"a refused vertical step keeps the horizontal one", {200, 113}, {60, 40}, {210, 113}, true},
      {"a step stops at the limit", {125, 300}, {30, 50}, {120, 300}, false},
      {"one quick step far past both limits", {200, 300}, {-350, -350}, {120, 114}, false},
      {"wider than the screen does not grow", {1025, 300}, {60, 50}, {1025, 300}, true},
      {"taller than the screen does not grow", {200, 769}, {50, 60}, {200, 769}, true},
  };
  for (const ResizeCase& c : cases) {
    const auto step = NoteGeometry::Resize(c.size, {50, 50}, c.mouse, kScreen, minimum);
    EXPECT_EQ(step.size, c.expected) << c.name;
    EXPECT_EQ(step.refused, c.refused) << c.name;
  }
}

}  // namespace
}  // namespace rz
