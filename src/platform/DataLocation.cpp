/*
 * Builds this run's paths from where the program file lies, then lets ChooseDataDir pick between
 * the program's own folder and a per-user data folder.
 */
#include "platform/DataLocation.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace rz {

AppPaths LocateDataFiles() {
  AppPaths paths = AppPathsFromProgramFile(QCoreApplication::applicationFilePath().toStdString());
  const QString fallback = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                           QStringLiteral("/rezur-zelvano/");
  paths.appDir = ChooseDataDir(paths.appDir, fallback.toStdString());
  return paths;
}

}  // namespace rz
