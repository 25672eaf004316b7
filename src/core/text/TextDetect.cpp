/*
 * Decides whether incoming bytes are UTF-8 or Windows-1252 and turns them into Windows-1252 text.
 * DetectableBytes runs the same decision backwards, so writing its result and detecting it again
 * gives the text back. IsValidUtf8 is a strict decoding walk that tells the two encodings apart.
 */
#include "core/text/TextDetect.h"

#include <cstdint>

#include "core/text/Cp1252.h"

namespace rz {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// How many continuation bytes follow a lead byte, or -1 for a byte no
// character starts with.
int ContinuationBytes(unsigned char lead) {
  if (lead < 0x80) return 0;
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return -1;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const int more = ContinuationBytes(lead);
    // This rejects a lead byte whose continuation bytes would run past the end. For example, lead
    // 0xE2 with only 2 bytes left fails, because 2 <= 2 and it needs 3.
    if (more < 0 || bytes.size() - i <= static_cast<std::size_t>(more)) return false;
    // For 0xE2, more is 2, so the mask is 0x1F and 0x02 is kept. Leads 0xC0 and 0xC1 were already
    // refused, so two-byte forms need no overlong check.
    std::uint32_t code = lead & (0x7F >> more);
    for (int k = 1; k <= more; ++k) {
      const auto c = static_cast<unsigned char>(bytes[i + static_cast<std::size_t>(k)]);
      if ((c & 0xC0) != 0x80) return false;
      code = (code << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and code points beyond Unicode are not text.
    if ((more == 2 && (code < 0x800 || (code >= 0xD800 && code <= 0xDFFF))) ||
        (more == 3 && (code < 0x10000 || code > 0x10FFFF)))
      return false;
    i += static_cast<std::size_t>(more) + 1;
  }
  return true;
}

std::string Cp1252FromDetected(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Mark)) return Utf8ToCp1252(bytes.substr(kUtf8Mark.size()));
  bool beyondAscii = false;
  // Pure ASCII is also valid UTF-8, but it is left as it is.
  for (const char c : bytes) beyondAscii = beyondAscii || static_cast<unsigned char>(c) >= 0x80;
  if (beyondAscii && IsValidUtf8(bytes)) return Utf8ToCp1252(bytes);
  return std::string(bytes);
}

std::string DetectableBytes(std::string_view cp1252) {
  // If detection would change the bytes, they get the UTF-8 mark so that reading them back is
  // unambiguous. Pure ASCII passes unchanged.
  if (Cp1252FromDetected(cp1252) == cp1252) return std::string(cp1252);
  return std::string(kUtf8Mark) + Cp1252ToUtf8(cp1252);
}

}  // namespace rz
