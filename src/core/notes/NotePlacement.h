#pragma once
// Where notes go at start so that none hides another: a note whose corner is
// less than 3 pixels from a placed note's corner, in both directions, steps
// 5 pixels right and down until its spot is free.
//
// Thousands of notes stored at one place would make the plain search ask
// every placed note at every step; the spots already found taken keep a
// pointer to the next spot to try, so placing n notes stays near linear
// whatever their positions.
#include <cstdint>
#include <unordered_map>
#include <unordered_set>

namespace rz {

struct NoteCorner {
  int x = 0;
  int y = 0;
  bool operator==(const NoteCorner&) const = default;
};

class NotePlacement {
 public:
  static constexpr int kSameSpot = 3;
  static constexpr int kStep = 5;

  // The first free spot from corner on, stepping right and down; the note is
  // then placed there.
  NoteCorner Place(NoteCorner corner);
  bool IsTaken(NoteCorner corner) const;

 private:
  static std::uint64_t Key(NoteCorner corner);
  NoteCorner FirstFree(NoteCorner corner);

  std::unordered_multiset<std::uint64_t> placed_;
  std::unordered_map<std::uint64_t, NoteCorner> nextToTry_;
};

}  // namespace rz
