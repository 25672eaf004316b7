#include "core/launcher/IconOrder.h"

#include <algorithm>
#include <numeric>

namespace rz {

int IconOrder::Add(const std::string& iconBytes) {
  // A linear search, so each Add looks at every icon held.
  const auto same = std::find(icons_.begin(), icons_.end(), iconBytes);
  if (same != icons_.end()) return static_cast<int>(same - icons_.begin());
  icons_.push_back(iconBytes);
  return Count() - 1;
}

std::vector<int> SortedByIcon(const std::vector<int>& iconOfEntry) {
  std::vector<int> order(iconOfEntry.size());
  std::iota(order.begin(), order.end(), 0);
  // stable_sort keeps list order among entries with the same icon.
  std::stable_sort(order.begin(), order.end(),
                   [&](int a, int b) { return iconOfEntry[a] < iconOfEntry[b]; });
  return order;
}

}  // namespace rz
