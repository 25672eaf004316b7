#include "platform/SingleInstance.h"

#include <QDir>
#include <QStandardPaths>

namespace rz {

SingleInstance::SingleInstance(const QString& name) {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  lock_ = std::make_unique<QLockFile>(folder + QLatin1Char('/') + name + QStringLiteral(".lock"));
  lock_->setStaleLockTime(0);  // only a live owner counts
}

bool SingleInstance::TryAcquire() {
  if (lock_->tryLock(0)) return true;
  // A lock whose owner died is stale: take it over.
  return lock_->removeStaleLockFile() && lock_->tryLock(0);
}

}  // namespace rz
