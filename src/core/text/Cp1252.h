#pragma once
// The one conversion between the Windows-1252 bytes of the data files and the
// Unicode text of the user interface (as UTF-8). A character that Windows-1252
// cannot hold is kept as the escape "<<U+XXXX>>" so that it survives a save and
// a load, in the same spirit as the line-break marker of stored texts. Typed text
// that has the escape's form keeps its first "<" as "<<U+003C>>", so every text
// comes back exactly as it was typed.
#include <string>
#include <string_view>

namespace rz {

std::string Utf8ToCp1252(std::string_view utf8);
std::string Cp1252ToUtf8(std::string_view cp1252);

}  // namespace rz
