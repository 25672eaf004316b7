#pragma once
// Controls carry their designed names as object names, so that tests find
// them as a user would, by what they are rather than by reaching inside.
#include <QObject>
#include <QString>

namespace rz {

template <typename T>
T* Named(T* object, const char* name) {
  object->setObjectName(QString::fromLatin1(name));
  return object;
}

}  // namespace rz
