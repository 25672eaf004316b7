#pragma once
// The access password: 0 to 9999, 0 meaning none. It is stored scrambled in the
// options file as a 12-character record (random, password, random, each four
// characters right-aligned), read once and then cached.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <string_view>

#include "core/options/Options.h"

namespace rz {

inline constexpr std::uint16_t kPasswordUnread = 65000;
// The stored record could not be read: an encrypted note's lines stay as they
// are stored, and no check of their key is written (see TextKeyCheck).
inline constexpr std::uint16_t kUnknownPassword = 0xFFFF;

class PasswordState {
 public:
  // The record in options, the store's options file. random(n) gives a number
  // from 0 to n - 1; tests pass a fixed one, none draws it from an engine of
  // this object's own.
  explicit PasswordState(OptionsFile options, std::function<int(int)> random = {});
  // The record in the options file beside optionsBasePath.
  explicit PasswordState(std::string_view optionsBasePath, std::function<int(int)> random = {});

  // Throws EConvertError when the stored record is not hexadecimal; the cache
  // then stays unread.
  std::uint16_t GetPassword();
  void SetPassword(std::uint16_t password);
  bool NoPassword() { return GetPassword() == 0; }
  // The password, or kUnknownPassword when the stored record cannot be read:
  // scrambled lines then stay as they are stored, so saving them again keeps them.
  std::uint16_t PasswordForTexts();
  bool HasAccess() { return NoPassword() || accessGranted_; }
  // HasAccess, false when the stored record cannot be read: an unreadable
  // record grants nothing.
  bool HasAccessOrLocked();

  bool AccessGranted() const { return accessGranted_; }
  void SetAccessGranted(bool granted) { accessGranted_ = granted; }
  std::uint16_t Cache() const { return cache_; }

 private:
  int Random(int n);

  OptionsFile options_;
  std::function<int(int)> random_;
  std::mt19937 engine_;
  std::uint16_t cache_ = kPasswordUnread;
  bool accessGranted_ = false;
};

}  // namespace rz
