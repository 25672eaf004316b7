#pragma once
// The program entries' icons, each distinct icon held once in the order of
// its first appearance, and the order of entries sorted by type, which is
// the order of their icons.
#include <string>
#include <vector>

namespace rz {

class IconOrder {
 public:
  // The index of the icon with these bytes (its size and image, as the
  // platform writes them), added at the end when it is new.
  int Add(const std::string& iconBytes);
  int Count() const { return static_cast<int>(icons_.size()); }

 private:
  std::vector<std::string> icons_;
};

// Entry indexes sorted by their icon index (-1, no icon, first); entries
// that share an icon keep their list order.
std::vector<int> SortedByIcon(const std::vector<int>& iconOfEntry);

}  // namespace rz
