#pragma once
// SIGTERM, SIGHUP and SIGINT end the program the way the end of a desktop
// session does: everything is saved and nothing is asked. The signal handler
// only writes a byte to a socket; the user-interface thread does the rest.
#include <QObject>

#include <string>

class QSocketNotifier;

namespace rz {

class TerminationSignals : public QObject {
  Q_OBJECT

 public:
  explicit TerminationSignals(QObject* parent = nullptr);
  ~TerminationSignals() override;

  // False when the signals could not be caught: they then end the program
  // at once, unsaved. SetupError() says why, in the system's words.
  bool IsActive() const { return notifier_ != nullptr; }
  const std::string& SetupError() const { return setupError_; }

 signals:
  void terminationRequested();

 private:
  void OnSignalByte();

  QSocketNotifier* notifier_ = nullptr;
  std::string setupError_;
};

}  // namespace rz
