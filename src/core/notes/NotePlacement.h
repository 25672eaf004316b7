#pragma once
// Where notes go at start so that none hides another: a note whose corner is
// less than 3 pixels from a placed note's corner, in both directions, steps
// 5 pixels right and down until its spot is free. A step that would take the
// note past the screen's right or bottom edge goes on from its left or top
// edge, so a note never starts outside the screen; when every spot of its
// way is taken, the note stays at its own.
//
// Thousands of notes stored at one place would make the plain search ask
// every placed note at every step; the spots already found taken keep a
// pointer to the next spot to try, so placing n notes of one size stays near
// linear whatever their positions.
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

  // The first free spot from corner on, stepping right and down within the
  // corners from (0, 0) to farthest, where the note still fits on the
  // screen; the note is then placed there.
  NoteCorner Place(NoteCorner corner, NoteCorner farthest);
  bool IsTaken(NoteCorner corner) const;

 private:
  // A spot's way on, for notes of one farthest corner.
  struct Way {
    std::uint64_t spot;
    std::uint64_t farthest;
    bool operator==(const Way&) const = default;
  };
  struct WayHash {
    std::size_t operator()(const Way& way) const;
  };
  // The next spot to try and how many steps away it is.
  struct Skip {
    NoteCorner to;
    std::int64_t steps;
  };

  static std::uint64_t Key(NoteCorner corner);
  NoteCorner FirstFree(NoteCorner corner, NoteCorner farthest);

  std::unordered_multiset<std::uint64_t> placed_;
  std::unordered_map<Way, Skip, WayHash> nextToTry_;
};

}  // namespace rz
