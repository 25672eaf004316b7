#pragma once
// Sends one plain-text message with file attachments to an SMTP server, in
// one blocking call that never waits longer than the server's time-outs and
// stops soon after it is asked to. Safe to call from any thread; nothing is
// shared between two sends.
#include <stop_token>

#include "mail/MailTypes.h"

namespace rz {

// Checks what can be checked before any connection (settings, addresses,
// attachment files readable), so that a message is sent whole or not at all.
// A stop requested through the token ends the send as Cancelled within about
// a second (the engine's progress interval while it waits).
MailResult SendMail(const MailServer& server, const MailMessage& message,
                    std::stop_token stop = {});

}  // namespace rz
