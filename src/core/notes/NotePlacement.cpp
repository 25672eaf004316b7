#include "core/notes/NotePlacement.h"

#include <vector>

namespace rz {
namespace {

// Corners far out of any screen stop stepping instead of overflowing.
constexpr int kFarthest = 1 << 29;

NoteCorner Stepped(NoteCorner corner) {
  if (corner.x > kFarthest || corner.y > kFarthest) return corner;
  return {corner.x + NotePlacement::kStep, corner.y + NotePlacement::kStep};
}

}  // namespace

std::uint64_t NotePlacement::Key(NoteCorner corner) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(corner.x)) << 32) |
         static_cast<std::uint32_t>(corner.y);
}

bool NotePlacement::IsTaken(NoteCorner corner) const {
  for (int dx = 1 - kSameSpot; dx < kSameSpot; ++dx)
    for (int dy = 1 - kSameSpot; dy < kSameSpot; ++dy)
      if (placed_.count(Key({corner.x + dx, corner.y + dy})) != 0) return true;
  return false;
}

// Spots only ever become taken, so a pointer to the next spot to try stays
// valid; every spot passed on the way is pointed at the answer.
NoteCorner NotePlacement::FirstFree(NoteCorner corner) {
  std::vector<std::uint64_t> passed;
  NoteCorner at = corner;
  while (IsTaken(at)) {
    const NoteCorner stepped = Stepped(at);
    if (stepped == at) break;
    passed.push_back(Key(at));
    const auto known = nextToTry_.find(Key(at));
    at = known != nextToTry_.end() ? known->second : stepped;
  }
  for (const std::uint64_t key : passed) nextToTry_[key] = at;
  return at;
}

NoteCorner NotePlacement::Place(NoteCorner corner) {
  const NoteCorner free = FirstFree(corner);
  placed_.insert(Key(free));
  return free;
}

}  // namespace rz
