#pragma once
// Text files written elsewhere come as Windows-1252 or as UTF-8 (with or
// without a byte-order mark); either becomes the Windows-1252 text of core.
#include <string>
#include <string_view>

namespace rz {

bool IsValidUtf8(std::string_view bytes);
// UTF-8 when the bytes start with its mark or are valid UTF-8 with at least
// one character beyond ASCII; Windows-1252 otherwise.
std::string Cp1252FromDetected(std::string_view bytes);

}  // namespace rz
