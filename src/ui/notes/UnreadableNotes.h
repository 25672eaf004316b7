#pragma once
// The notes whose stored values could not all be read at start, and the one
// message that tells the user about them.
#include <QString>

#include <string>
#include <string_view>
#include <vector>

namespace rz {

struct UnreadableNote {
  QString title;
  std::vector<std::string> keys;  // as stored: ALARMA, COLOR...
};

// One Spanish message listing every note by title with its unreadable keys
// (the first notes only, when there are many). dateForm is the form dates are
// read in; it is named when a date could not be read.
QString UnreadableNotesMessage(const std::vector<UnreadableNote>& notes, std::string_view dateForm);

}  // namespace rz
