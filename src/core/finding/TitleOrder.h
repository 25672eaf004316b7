#pragma once
// The title list's order and icons. Titles are compared by a function the
// caller gives (the desktop's collation, without regard to case); a title
// added later goes before the equal titles already listed.
#include <functional>
#include <string>
#include <vector>

namespace rz {

enum class TitleIcon { Plain = 0, Encrypted = 1, Alarm = 2, CalendarOnly = 3 };

// Encrypted wins over an alarm, an alarm over calendar-only.
TitleIcon IconOfNote(bool calendarOnly, bool hasAlarm, bool encrypted);

struct TitleEntry {
  std::string title;
  std::string noteId;
  TitleIcon icon = TitleIcon::Plain;
};

// Negative, zero or positive as a goes before, with or after b.
using TitleCompare = std::function<int(const std::string& a, const std::string& b)>;

class TitleSorter {
 public:
  explicit TitleSorter(TitleCompare compare) : compare_(std::move(compare)) {}

  void Add(TitleEntry entry);
  const std::vector<TitleEntry>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }

 private:
  TitleCompare compare_;
  std::vector<TitleEntry> entries_;
};

}  // namespace rz
