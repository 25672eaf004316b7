#pragma once
// SIGTERM, SIGHUP and SIGINT end the program the way the end of a desktop
// session does: everything is saved and nothing is asked. The signal handler
// only writes a byte to a socket; the user-interface thread does the rest.
#include <QObject>

class QSocketNotifier;

namespace rz {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

 signals:
  void terminationRequested();

 private:
  void OnSignalByte();

  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace rz
