#pragma once
// One running program per user. The lock lives in the user's runtime folder;
// a lock left by a killed instance is taken over at once.
#include <QLockFile>
#include <QString>

#include <memory>

namespace rz {

inline constexpr char kInstanceName[] = "Proceso Rezur Zelvano";

class SingleInstance {
 public:
  explicit SingleInstance(const QString& name = QString::fromLatin1(kInstanceName));
  // False when another instance holds the lock. The lock is held until this
  // object is destroyed (at the end of the process).
  bool TryAcquire();

 private:
  std::unique_ptr<QLockFile> lock_;
};

}  // namespace rz
