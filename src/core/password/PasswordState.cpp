/*
 * Keeps the access password behind a cache. GetPassword decrypts the options record on first use
 * and returns the cached value afterwards. SetPassword writes a fresh record with the password
 * between two random parts and updates the cache. PasswordForTexts and HasAccessOrLocked turn an
 * unreadable record into an unknown or locked answer.
 */
#include "core/password/PasswordState.h"

#include <random>

#include "core/errors/Errors.h"
#include "core/options/Options.h"
#include "core/scramble/Scramble.h"
#include "core/text/Convert.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

std::string RecordPart(int value) { return PadLeft(std::to_string(value), 4); }

}  // namespace

PasswordState::PasswordState(OptionsFile options, std::function<int(int)> random)
    : options_(std::move(options)), random_(std::move(random)), engine_(std::random_device{}()) {}

PasswordState::PasswordState(std::string_view optionsBasePath, std::function<int(int)> random)
    : PasswordState(OptionsFile(optionsBasePath), std::move(random)) {}

int PasswordState::Random(int n) {
  if (random_) return random_(n);
  return std::uniform_int_distribution<int>(0, n - 1)(engine_);
}

std::uint16_t PasswordState::PasswordForTexts() {
  try {
    return GetPassword();
  } catch (const EConvertError&) {
    return kUnknownPassword;
  }
}

bool PasswordState::HasAccessOrLocked() {
  try {
    return HasAccess();
  } catch (const EConvertError&) {
    return false;
  }
}

std::uint16_t PasswordState::GetPassword() {
  // A real password is at most 9999, so a cache above that (kPasswordUnread) means the record has
  // not been read yet.
  if (cache_ <= 9999) return cache_;
  const std::string stored = options_.ReadPasswordRecord();
  if (stored.empty()) return cache_ = 0;
  // DecryptFromHex can throw EConvertError before cache_ is assigned, which leaves the cache
  // unread.
  const std::string record = DecryptFromHex(stored, PasswordRecordKey);
  // The password is the second four characters of the record; a short record or a non-digit middle
  // reads as 0.
  const std::string digits = Trim(record.size() > 4 ? record.substr(4, 4) : std::string());
  const int value = IsAllDigits(digits) ? StrToIntDef(digits, 0) : 0;
  return cache_ = static_cast<std::uint16_t>(value);
}

void PasswordState::SetPassword(std::uint16_t password) {
  if (password == cache_) return;
  const std::string record =
      RecordPart(Random(9999)) + RecordPart(password) + RecordPart(Random(9999));
  options_.WritePasswordRecord(EncryptToHex(record, PasswordRecordKey, InnerKey));
  cache_ = password;
}

}  // namespace rz
