// Property: no entry of a recipients text carries a line break into a mail
// header or an SMTP command, and an address called sendable has text on both
// sides of its "@" and no blank, control, angle bracket or quote.
#include <algorithm>

#include "FuzzInput.h"
#include "mail/MailAddress.h"

using rz::fuzz::Check;

namespace {

bool HasLineBreak(const std::string& text) {
  return text.find_first_of("\r\n") != std::string::npos;
}

bool LooksSendable(const std::string& address) {
  const std::size_t at = address.rfind('@');
  return at != std::string::npos && at > 0 && at + 1 < address.size() &&
         std::none_of(address.begin(), address.end(), [](char c) {
           const auto byte = static_cast<unsigned char>(c);
           return byte <= ' ' || byte == 0x7F || c == '<' || c == '>' || c == '"';
         });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const rz::MailAddress& entry : rz::SplitAddressList(text)) {
    Check(!HasLineBreak(entry.name) && !HasLineBreak(entry.address), "no line break in an entry");
    if (rz::IsSendableAddress(entry.address))
      Check(LooksSendable(entry.address), "a sendable address is safe in an SMTP command");
  }
  return 0;
}
