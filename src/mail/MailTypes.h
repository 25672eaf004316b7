#pragma once
// What one send needs and what it tells back. Texts are UTF-8; attachment
// paths are file names as the system spells them.
#include <string>
#include <vector>

namespace rz {

struct MailServer {
  std::string host;
  int port = 25;
  // TLS from the first byte (smtps); otherwise STARTTLS whenever the server offers it.
  bool implicitTls = false;
  // Empty: no login.
  std::string userName;
  std::string password;
  // A certificate file to trust instead of the system's authorities, for a
  // server whose certificate is of its own making; empty: the system's.
  std::string caFile;
  long connectTimeoutSeconds = 15;
  long replyTimeoutSeconds = 30;
  // The whole send, however the server paces its replies: a server that
  // answers a byte at a time within each time-out above still ends here.
  long sendTimeoutSeconds = 600;
};

struct MailMessage {
  std::string senderAddress;
  std::string senderName;
  std::string subject;
  // Addresses separated by commas or line breaks, each optionally "Name <address>".
  std::string recipients;
  std::string body;
  std::vector<std::string> attachments;
};

enum class MailOutcome {
  Sent,
  NotConfigured,         // no host or no sender address: nothing was tried
  BadAddress,            // detail: the address that cannot be sent to
  NoRecipients,          // nothing was tried
  UnreadableAttachment,  // detail: the path; nothing was sent
  Unreachable,           // no server answered with a greeting
  CertificateRejected,   // detail: the TLS library's reason
  LoginRefused,          // detail: the server's reply
  Refused,               // detail: the server's reply
  ConnectionLost,        // detail: the reason
  Cancelled,             // the caller asked the send to stop
};

struct MailResult {
  MailOutcome outcome = MailOutcome::Sent;
  std::string detail;
  int lastReplyCode = 0;  // 0 when the server gave none
};

}  // namespace rz
