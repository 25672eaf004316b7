#pragma once
// The addresses of a recipients text: separated by commas or line breaks
// (a comma inside a quoted display name belongs to the name), each a bare
// address or "Name <address>".
#include <string>
#include <string_view>
#include <vector>

namespace rz {

struct MailAddress {
  std::string name;     // the display name, without quotes; may be empty
  std::string address;  // what the envelope carries
};

std::vector<MailAddress> SplitAddressList(std::string_view text);
// One entry of the list; an entry without angle brackets is all address.
MailAddress ParseAddress(std::string_view entry);
// An address the SMTP envelope can carry: one "@" with text on both sides and
// no blanks, controls, angle brackets or quotes that would break the command.
bool IsSendableAddress(std::string_view address);

}  // namespace rz
