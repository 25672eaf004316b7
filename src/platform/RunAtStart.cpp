#include "platform/RunAtStart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/errors/Errors.h"

namespace rz {
namespace {

QString AutostartFile(const QString& name) {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/autostart/") + name + QStringLiteral(".desktop");
}

// The Exec line as written, without the key. Only the program's own entries
// are read, so the one-line form written below is all that is understood.
QString ReadExec(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
  while (!file.atEnd()) {
    const QString line = QString::fromUtf8(file.readLine()).trimmed();
    if (line.startsWith(QStringLiteral("Exec="))) return line.mid(5).trimmed();
  }
  return {};
}

QByteArray EntryText(const QString& path) {
  QString text = QStringLiteral(
      "[Desktop Entry]\n"
      "Type=Application\n"
      "Name=Rezur Zelvano\n"
      "Comment=Notas adhesivas en el escritorio\n");
  text += QStringLiteral("Exec=") + DesktopExecQuoted(path) + QLatin1Char('\n');
  text += QStringLiteral("Terminal=false\nX-GNOME-Autostart-enabled=true\n");
  return text.toUtf8();
}

void WriteEntry(const QString& fileName, const QByteArray& text) {
  QDir().mkpath(QFileInfo(fileName).absolutePath());
  QSaveFile file(fileName);
  if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
    throw EWriteError(fileName.toStdString(), file.errorString().toStdString());
}

}  // namespace

bool IsRunAtStart(const QString& name) { return !ReadExec(AutostartFile(name)).isEmpty(); }

void SetRunAtStart(const QString& name, const QString& path) {
  const QString fileName = AutostartFile(name);
  if (!path.isEmpty()) {
    WriteEntry(fileName, EntryText(path));
    return;
  }
  QFile file(fileName);
  if (file.exists() && !file.remove())
    throw EWriteError(fileName.toStdString(), file.errorString().toStdString());
}

QString DesktopExecQuoted(const QString& path) {
  // Inside quotes the format reserves ", `, $ and \ (each escaped with a
  // backslash) and % (doubled); the value itself then escapes each backslash.
  QString quoted;
  for (const QChar c : path) {
    if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
        c == QLatin1Char('\\'))
      quoted += QLatin1Char('\\');
    else if (c == QLatin1Char('%'))
      quoted += QLatin1Char('%');
    quoted += c;
  }
  quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
  return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace rz
