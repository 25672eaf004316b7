/*
 * Throws an exception from an event handler and checks that it is caught during delivery. Its
 * message is shown through the scripted dialogs, and queued work still runs afterwards.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <QTimer>

#include "core/errors/Errors.h"
#include "support/ScriptedDialogs.h"

namespace rz {
namespace {

class FailingHandler : public QObject {
 protected:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User)
      throw EWriteError("/datos/rezur.INI", "No space left on device");
    return QObject::event(event);
  }
};

// Every widget test runs inside the program's own application object.
TEST(RezurApplication, AnErrorEscapingAHandlerIsShownAndTheProgramGoesOn) {
  test::ScriptedDialogs dialogs;
  FailingHandler handler;
  QEvent event(QEvent::User);
  // The throw is caught before sendEvent returns, so sendEvent reports the event as not handled.
  EXPECT_FALSE(QCoreApplication::sendEvent(&handler, &event));
  EXPECT_EQ(
      dialogs.shown,
      QStringList{QStringLiteral("Unable to write to /datos/rezur.INI\nNo space left on device")});
  bool ranLater = false;
  QTimer::singleShot(0, &handler, [&] { ranLater = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return ranLater; }));
}

}  // namespace
}  // namespace rz
