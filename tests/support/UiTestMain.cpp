// Widget tests run real widgets on the offscreen platform inside one QApplication.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>

#include "ui/app/RezurApplication.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    // A private runtime folder keeps Qt quiet and single-instance locks apart.
    const QString runtime =
        QDir::tempPath() + QStringLiteral("/rezur-test-runtime-") + QString::number(getuid());
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtime.toLocal8Bit());
  }
  rz::RezurApplication app(argc, argv);  // as the program runs, errors in handlers included
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
