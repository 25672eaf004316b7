#include "ui/mail/MailSendJob.h"

#include "mail/SmtpSender.h"

namespace rz {

MailSendJob::MailSendJob(QObject* parent) : QObject(parent) {}

// The worker only reads its own copies and posts its result to this object;
// a result posted while the object goes is dropped with it.
MailSendJob::~MailSendJob() {
  if (worker_.joinable()) worker_.join();
}

void MailSendJob::Start(MailServer server, MailMessage message) {
  if (running_) return;
  if (worker_.joinable()) worker_.join();  // ended already: its result has arrived
  running_ = true;
  worker_ = std::thread([this, server = std::move(server), message = std::move(message)] {
    const MailResult result = SendMail(server, message);
    QMetaObject::invokeMethod(
        this, [this, result] { Finish(result); }, Qt::QueuedConnection);
  });
}

void MailSendJob::Finish(const MailResult& result) {
  running_ = false;
  emit finished(result);
}

}  // namespace rz
