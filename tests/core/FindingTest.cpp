/*
 * Checks three small parts of note finding: the order TitleSorter gives to equal titles, the icon
 * IconOfNote picks from a note's flags, and the text ReadableNoteText shows for an encrypted note.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/finding/NoteSearch.h"
#include "core/finding/TitleOrder.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

// A case-insensitive three-way compare that returns -1, 0 or 1; TitleSorter takes it as its
// ordering.
int CompareNoCase(const std::string& a, const std::string& b) {
  const std::string x = UpperCase(a), y = UpperCase(b);
  return x < y ? -1 : (x == y ? 0 : 1);
}

// "A" and "a" compare equal, and the one added later ("a") comes before the earlier one; "b" sorts
// after both.
TEST(TitleOrderTest, LaterEqualTitleGoesFirst) {
  TitleSorter sorter(CompareNoCase);
  for (const char* title : {"b", "A", "a"}) sorter.Add({title, std::string("id-") + title});
  std::vector<std::string> titles;
  for (const TitleEntry& entry : sorter.Entries()) titles.push_back(entry.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"a", "A", "b"}));
}

// Encrypted outranks an alarm, and an alarm outranks calendar-only; only a note with no flag gets
// Plain.
TEST(TitleOrderTest, IconPriorities) {
  struct Case {
    bool calendarOnly, alarm, encrypted;
    TitleIcon icon;
  };
  for (const Case& c : std::vector<Case>{{false, false, false, TitleIcon::Plain},
                                         {true, false, false, TitleIcon::CalendarOnly},
                                         {true, true, false, TitleIcon::Alarm},
                                         {false, true, true, TitleIcon::Encrypted},
                                         {true, true, true, TitleIcon::Encrypted}})
    EXPECT_EQ(IconOfNote(c.calendarOnly, c.alarm, c.encrypted), c.icon)
        << c.calendarOnly << c.alarm << c.encrypted;
}

// An encrypted note shows a fixed placeholder unless access is granted. Text that is not encrypted
// is shown whatever the access flag says.
TEST(NoteSearchTest, EncryptedNoteIsReadOnlyWithAccess) {
  EXPECT_EQ(ReadableNoteText("secreto", true, false), "-- Encriptado --");
  EXPECT_EQ(ReadableNoteText("secreto", true, true), "secreto");
  EXPECT_EQ(ReadableNoteText("abierto", false, false), "abierto");
}

}  // namespace
}  // namespace rz
