#include "ui/mail/MailSendJob.h"

#include "mail/SmtpSender.h"

namespace rz {

MailSendJob::MailSendJob(QObject* parent) : QObject(parent) {}

// The worker only reads its own copies and posts its result to this object;
// a result posted while the object goes is dropped with it. The worker's
// thread asks the send to stop and joins it as it goes.
MailSendJob::~MailSendJob() = default;

void MailSendJob::Start(MailServer server, MailMessage message) {
  if (running_) return;
  if (worker_.joinable()) worker_.join();  // ended already: its result has arrived
  running_ = true;
  worker_ = std::jthread([this, server = std::move(server),
                          message = std::move(message)](std::stop_token stop) {
    const MailResult result = SendMail(server, message, stop);
    QMetaObject::invokeMethod(
        this, [this, result] { Finish(result); }, Qt::QueuedConnection);
  });
}

void MailSendJob::Finish(const MailResult& result) {
  running_ = false;
  emit finished(result);
}

}  // namespace rz
