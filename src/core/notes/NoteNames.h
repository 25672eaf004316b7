#pragma once
// The names given to new notes in one run. A name is the moment and a
// pseudo-random number, so two notes made within one second differ by their
// number; the names already given are kept, so none comes twice.
#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "core/dates/Utildate.h"

namespace rz {

class NoteNames {
 public:
  NoteNames();

  // "REZUR--> " + now as "dd/mm/yy" + " " + now as "hh:mm:ss" + random (0 to
  // 2147483646) padded with zeros to 14 digits: 40 characters. "/" and ":" are
  // the current date and time separators.
  static std::string NameFor(TDateTime now, std::int32_t random);

  // A name made from Now(), never one given before by this object.
  std::string Next();

 private:
  std::mt19937 engine_;
  std::set<std::string> issued_;
};

}  // namespace rz
