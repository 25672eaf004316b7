/*
 * Names new notes from the current time followed by a draw from a Mersenne Twister seeded once
 * from std::random_device, drawing again until the set of names already issued accepts the new
 * one.
 */
#include "core/notes/NoteNames.h"

#include "core/dates/Clock.h"
#include "core/dates/DateFormat.h"
#include "core/text/Utiles.h"

namespace rz {

NoteNames::NoteNames() : engine_(std::random_device{}()) {}

std::string NoteNames::NameFor(TDateTime now, std::int32_t random) {
  return "REZUR--> " + FormatDateTime("dd/mm/yy", now) + " " + FormatDateTime("hh:mm:ss", now) +
         ZeroPadded(random, 14);
}

std::string NoteNames::Next() {
  std::uniform_int_distribution<std::int32_t> draw(0, 2147483646);
  std::string name;
  do {
    name = NameFor(Now(), draw(engine_));
  } while (!issued_.insert(name).second);
  return name;
}

}  // namespace rz
