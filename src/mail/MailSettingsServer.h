#pragma once
// The server of the options file's mail settings. The Port setting is the
// server's port, 25 when blank; 465 means TLS from the first byte. No login:
// the settings hold no user name.
#include <optional>

#include "core/options/Options.h"
#include "mail/MailTypes.h"

namespace rz {

inline constexpr int kDefaultSmtpPort = 25;
inline constexpr int kImplicitTlsPort = 465;

// Nothing when the Port setting is neither blank nor a port number.
std::optional<MailServer> ServerFromSettings(const MailSettings& settings);

}  // namespace rz
