#pragma once
// One send at a time on a worker thread of its own, so the windows repaint
// and the timers (alarms) run meanwhile. The result comes back as a signal in
// the owner's thread. Destroying the job stops a running send and waits for
// it to end, about a second at most: no send outlives the object, nor the
// application.
#include <QObject>

#include <thread>

#include "mail/MailTypes.h"

namespace rz {

class MailSendJob : public QObject {
  Q_OBJECT

 public:
  explicit MailSendJob(QObject* parent = nullptr);
  ~MailSendJob() override;

  bool IsRunning() const { return running_; }
  // Starts the send; ignored while one is running.
  void Start(MailServer server, MailMessage message);

 signals:
  void finished(const rz::MailResult& result);

 private:
  void Finish(const MailResult& result);

  bool running_ = false;
  std::jthread worker_;
};

}  // namespace rz
