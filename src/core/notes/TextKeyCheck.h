#pragma once
// Which password an encrypted note's text is stored under, kept beside the
// text (`CLAVETEXTO`): scrambled lines say nothing of their key, so a
// password change killed between writing the notes and writing the password
// record would leave notes that no stored password opens. The check names
// the password and the checksum of the stored text it was made for, so a text
// written since by a program that does not know the check (the Windows
// program keeps unknown keys as they are) makes it count for nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rz {

inline constexpr std::string_view kTextKeyCheckKey = "CLAVETEXTO";

// Scrambled like the password record (24 hexadecimal characters).
std::string TextKeyCheck(std::uint16_t password, std::string_view storedText);
// The password the check names, when it was made for exactly this stored text.
std::optional<std::uint16_t> CheckedTextKey(std::string_view check, std::string_view storedText);

}  // namespace rz
