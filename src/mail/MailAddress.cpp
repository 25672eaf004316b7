/*
 * Splits a recipients text into name and address pairs. SplitAddressList tracks double quotes so a
 * comma inside a display name does not split an entry. Each non-blank entry goes to ParseAddress,
 * and IsSendableAddress judges the address part alone.
 */
#include "mail/MailAddress.h"

#include <algorithm>

#include "core/text/Utiles.h"

namespace rz {

std::vector<MailAddress> SplitAddressList(std::string_view text) {
  std::vector<MailAddress> list;
  std::string entry;
  bool quoted = false;
  auto finish = [&] {
    if (!Trim(entry).empty()) list.push_back(ParseAddress(entry));
    entry.clear();
  };
  for (char c : text) {
    if (c == '"') quoted = !quoted;
    if (c == '\r' || c == '\n' || (c == ',' && !quoted)) {
      finish();
      // A line break also ends any open quote, so an unbalanced quote affects one line only.
      quoted = false;
    } else {
      entry += c;
    }
  }
  finish();
  return list;
}

MailAddress ParseAddress(std::string_view entry) {
  // The last '<' and '>' are the ones used: "A <x> <y>" gives address "y" and name "A <x>".
  const std::size_t open = entry.rfind('<');
  const std::size_t close = entry.rfind('>');
  if (open == std::string_view::npos || close == std::string_view::npos || close < open)
    return {std::string(), Trim(entry)};
  std::string name = Trim(entry.substr(0, open));
  // Only one pair of surrounding quotes is removed; quotes inside the name stay.
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"')
    name = name.substr(1, name.size() - 2);
  return {name, Trim(entry.substr(open + 1, close - open - 1))};
}

bool IsSendableAddress(std::string_view address) {
  const std::size_t at = address.rfind('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
  return std::none_of(address.begin(), address.end(), [](char c) {
    return static_cast<unsigned char>(c) <= ' ' || c == '<' || c == '>' || c == '"' || c == '\x7F';
  });
}

}  // namespace rz
