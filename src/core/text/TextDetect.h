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
// What to write for Windows-1252 text so that Cp1252FromDetected gives it
// back: the text as it is, or, when those bytes would be taken for UTF-8
// (text such as "Ã©", or starting with "ï»¿"), UTF-8 with its mark.
std::string DetectableBytes(std::string_view cp1252);

}  // namespace rz
