#include "core/notes/NotePlacement.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

namespace rz {
namespace {

// One step right and down; past the far edge the step goes on from the near one.
NoteCorner Stepped(NoteCorner corner, NoteCorner farthest) {
  return {(corner.x + NotePlacement::kStep) % (farthest.x + 1),
          (corner.y + NotePlacement::kStep) % (farthest.y + 1)};
}

// How many steps lead from any spot back to itself.
std::int64_t WayLength(NoteCorner farthest) {
  const std::int64_t across = farthest.x + 1;
  const std::int64_t down = farthest.y + 1;
  return std::lcm(across / std::gcd(across, std::int64_t{NotePlacement::kStep}),
                  down / std::gcd(down, std::int64_t{NotePlacement::kStep}));
}

}  // namespace

std::size_t NotePlacement::WayHash::operator()(const Way& way) const {
  return std::hash<std::uint64_t>()(way.spot * 0x9E3779B97F4A7C15u ^ way.farthest);
}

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
// valid; every spot passed on the way is pointed at the answer. A way that
// comes back to where it began has no free spot.
NoteCorner NotePlacement::FirstFree(NoteCorner corner, NoteCorner farthest) {
  const std::uint64_t way = Key(farthest);
  const std::int64_t length = WayLength(farthest);
  std::vector<std::pair<std::uint64_t, std::int64_t>> passed;
  NoteCorner at = corner;
  std::int64_t walked = 0;
  bool free = !IsTaken(at);
  while (!free && walked < length) {
    passed.emplace_back(Key(at), walked);
    const auto known = nextToTry_.find({Key(at), way});
    const Skip skip = known != nextToTry_.end() ? known->second : Skip{Stepped(at, farthest), 1};
    at = skip.to;
    walked += skip.steps;
    free = !IsTaken(at);
  }
  for (const auto& [spot, steps] : passed) nextToTry_[{spot, way}] = {at, walked - steps};
  return free ? at : corner;
}

NoteCorner NotePlacement::Place(NoteCorner corner, NoteCorner farthest) {
  farthest = {std::max(0, farthest.x), std::max(0, farthest.y)};
  corner = {std::clamp(corner.x, 0, farthest.x), std::clamp(corner.y, 0, farthest.y)};
  const NoteCorner free = FirstFree(corner, farthest);
  placed_.insert(Key(free));
  return free;
}

}  // namespace rz
