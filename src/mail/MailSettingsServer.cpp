/*
 * Turns the mail settings into a MailServer. The port text must be blank (meaning 25) or a number
 * from 1 to 65535, and the trimmed host is converted to UTF-8.
 */
#include "mail/MailSettingsServer.h"

#include "core/text/Cp1252.h"
#include "core/text/Utiles.h"

namespace rz {
namespace {

constexpr int kLastPort = 65535;

std::optional<int> PortFromText(const std::string& text) {
  const std::string port = Trim(text);
  if (port.empty()) return kDefaultSmtpPort;
  // Allowing at most five digits keeps stoi in range before the 1 to 65535 check.
  if (port.size() > 5 || !IsAllDigits(port)) return std::nullopt;
  const int number = std::stoi(port);
  if (number < 1 || number > kLastPort) return std::nullopt;
  return number;
}

}  // namespace

std::optional<MailServer> ServerFromSettings(const MailSettings& settings) {
  const std::optional<int> port = PortFromText(settings.port);
  if (!port) return std::nullopt;
  MailServer server;
  server.host = Cp1252ToUtf8(Trim(settings.host));
  server.port = *port;
  server.implicitTls = *port == kImplicitTlsPort;
  return server;
}

}  // namespace rz
