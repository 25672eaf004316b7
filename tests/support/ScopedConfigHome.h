#pragma once
// Points $XDG_CONFIG_HOME at a fresh folder for one test, so that entries the
// program writes for the desktop session never touch the user's own.
#include <QByteArray>
#include <QtGlobal>

#include "support/TempDir.h"

namespace rz::test {

class ScopedConfigHome {
 public:
  ScopedConfigHome()
      : old_(qgetenv("XDG_CONFIG_HOME")), had_(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) {
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir_.Path()));
  }
  ~ScopedConfigHome() {
    if (had_)
      qputenv("XDG_CONFIG_HOME", old_);
    else
      qunsetenv("XDG_CONFIG_HOME");
  }
  ScopedConfigHome(const ScopedConfigHome&) = delete;
  ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

  const std::string& Path() const { return dir_.Path(); }
  std::string AutostartFile() const { return dir_.Path() + "/autostart/Rezur_Zelvano.desktop"; }

 private:
  TempDir dir_;
  QByteArray old_;
  bool had_;
};

}  // namespace rz::test
