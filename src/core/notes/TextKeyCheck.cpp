/*
 * Builds and reads the note key check. The check is a 12-character record: the password
 * right-aligned in four characters, then the CRC-32 of the stored text as eight hex digits. The
 * record is scrambled with the password record's keys. Reading undoes each step and rejects any
 * check that does not fit this exact text.
 */
#include "core/notes/TextKeyCheck.h"

#include <cstdio>

#include "core/errors/Errors.h"
#include "core/scramble/Scramble.h"
#include "core/text/Convert.h"
#include "core/text/Crc32.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

constexpr std::size_t kPasswordWidth = 4;
constexpr std::size_t kChecksumWidth = 8;

std::string ChecksumText(std::string_view storedText) {
  char hex[kChecksumWidth + 1];
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(Crc32(storedText)));
  return hex;
}

}  // namespace

std::string TextKeyCheck(std::uint16_t password, std::string_view storedText) {
  const std::string record =
      PadLeft(std::to_string(password), kPasswordWidth) + ChecksumText(storedText);
  return EncryptToHex(record, PasswordRecordKey, InnerKey);
}

std::optional<std::uint16_t> CheckedTextKey(std::string_view check, std::string_view storedText) {
  std::string record;
  try {
    record = DecryptFromHex(check, PasswordRecordKey);
  } catch (const EConvertError&) {
    return std::nullopt;
  }
  // A check made for other text fails here: after any rewrite of the lines the checksum no longer
  // matches, so the check names no password.
  if (record.size() != kPasswordWidth + kChecksumWidth ||
      record.substr(kPasswordWidth) != ChecksumText(storedText))
    return std::nullopt;
  const std::string digits = Trim(record.substr(0, kPasswordWidth));
  if (!IsAllDigits(digits)) return std::nullopt;
  return static_cast<std::uint16_t>(StrToIntDef(digits, 0));
}

}  // namespace rz
