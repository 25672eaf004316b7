#pragma once
// Finds a window's control by its designed name, as a user finds it by sight.
#include <gtest/gtest.h>

#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QTimer>

namespace rz::test {

template <typename T>
T* Child(const QObject* window, const char* name) {
  T* found = window->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << "no control named " << name;
  return found;
}

// One tick of a named timer, without waiting for its interval.
inline void Tick(const QObject* window, const char* timerName) {
  QMetaObject::invokeMethod(Child<QTimer>(window, timerName), "timeout");
}

}  // namespace rz::test
