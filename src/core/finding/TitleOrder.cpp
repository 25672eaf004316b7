/*
 * Picks a title's icon by precedence and keeps the title list sorted by inserting each entry in
 * its place.
 */
#include "core/finding/TitleOrder.h"

#include <algorithm>

namespace rz {

TitleIcon IconOfNote(bool calendarOnly, bool hasAlarm, bool encrypted) {
  if (encrypted) return TitleIcon::Encrypted;
  if (hasAlarm) return TitleIcon::Alarm;
  if (calendarOnly) return TitleIcon::CalendarOnly;
  return TitleIcon::Plain;
}

void TitleSorter::Add(TitleEntry entry) {
  // lower_bound stops at the first title not less than the new one, so the new entry goes before
  // its equals.
  const auto at = std::lower_bound(entries_.begin(), entries_.end(), entry,
                                   [this](const TitleEntry& listed, const TitleEntry& added) {
                                     return compare_(listed.title, added.title) < 0;
                                   });
  entries_.insert(at, std::move(entry));
}

}  // namespace rz
