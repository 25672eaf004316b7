#pragma once
// What the user is told after a send: the message and the kind of box.
#include <QString>

#include "mail/MailTypes.h"
#include "ui/common/Dialogs.h"

namespace rz {

struct OutcomeMessage {
  QString text;
  MessageType type;
};

OutcomeMessage MailOutcomeText(const MailResult& result);

}  // namespace rz
