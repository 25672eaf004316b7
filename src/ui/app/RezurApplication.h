#pragma once
// The application object. An error that escapes an event handler is shown
// to the user with its text and the operation it broke off is abandoned; the
// program, and every note in it, keeps running.
#include <QApplication>

namespace rz {

class RezurApplication : public QApplication {
  Q_OBJECT

 public:
  RezurApplication(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace rz
