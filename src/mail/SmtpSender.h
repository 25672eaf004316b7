#pragma once
// Sends one plain-text message with file attachments to an SMTP server, in
// one blocking call that never waits longer than the server's time-outs. Safe
// to call from any thread; nothing is shared between two sends.
#include "mail/MailTypes.h"

namespace rz {

// Checks what can be checked before any connection (settings, addresses,
// attachment files readable), so that a message is sent whole or not at all.
MailResult SendMail(const MailServer& server, const MailMessage& message);

}  // namespace rz
