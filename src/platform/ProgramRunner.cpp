/*
 * Turns launcher requests into detached processes or desktop open requests, and reports each
 * failure as an EExecAppError whose Spanish text quotes the path. StartProgramEntry asks
 * LaunchWayFor whether a path is started as a program or handed to ShellOpen. ShellOpen sends
 * .desktop files to gio launch and everything else to the desktop's URL opener. Both check first
 * that the path exists, so a missing file gets its own message.
 */
#include "platform/ProgramRunner.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#include "core/launcher/LaunchWay.h"

namespace rz {
namespace {

QString Quoted(const QString& path) {
  return QStringLiteral("\u00AB") + path + QStringLiteral("\u00BB");
}

void RequireExisting(const QFileInfo& info) {
  if (!info.exists())
    throw EExecAppError(QStringLiteral("No existe el archivo o la carpeta ") +
                        Quoted(info.filePath()));
}

void OpenUrl(const QString& absolutePath) {
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath)))
    throw EExecAppError(QStringLiteral("No hay ning\u00FAn programa del escritorio para abrir ") +
                        Quoted(absolutePath));
}

// A shortcut is launched, as a double click on it would; without gio it is
// handed to the desktop like any file.
void LaunchShortcut(const QString& absolutePath) {
  const QString gio = QStandardPaths::findExecutable(QStringLiteral("gio"));
  if (gio.isEmpty()) return OpenUrl(absolutePath);
  RunProgram(gio, {QStringLiteral("launch"), absolutePath}, QDir::homePath());
}

}  // namespace

void RunProgram(const QString& program, const QStringList& arguments,
                const QString& workingDirectory) {
  QProcess process;
  process.setProgram(program);
  process.setArguments(arguments);
  process.setWorkingDirectory(workingDirectory);
  // Standard input comes from the null device, so the child never reads this program's input.
  process.setStandardInputFile(QProcess::nullDevice());
  // startDetached does not wait, and the child goes on after this QProcess object is destroyed at
  // the end of the call.
  if (!process.startDetached())
    throw EExecAppError(QStringLiteral("No se pudo ejecutar ") + Quoted(program) +
                        QStringLiteral(": ") + process.errorString());
}

void StartProgramEntry(const QString& path) {
  const QFileInfo info(path);
  RequireExisting(info);
  const bool executable = info.isFile() && info.isExecutable();
  // A started program runs in its own folder: /opt/x/run gets /opt/x as its working directory.
  if (LaunchWayFor(path.toStdString(), executable) == LaunchWay::StartProgram)
    RunProgram(info.absoluteFilePath(), {}, info.absolutePath());
  else
    ShellOpen(path);
}

void ShellOpen(const QString& path) {
  const QFileInfo info(path);
  RequireExisting(info);
  // The suffix is compared without case, so Foo.DESKTOP is launched as a shortcut too. A folder
  // named x.desktop fails isFile and is opened instead.
  if (info.isFile() && info.suffix().compare(QStringLiteral("desktop"), Qt::CaseInsensitive) == 0)
    LaunchShortcut(info.absoluteFilePath());
  else
    OpenUrl(info.absoluteFilePath());
}

void OpenFileManager(const QString& folder) {
  if (folder.isEmpty()) return OpenUrl(QDir::homePath());
  const QFileInfo info(folder);
  if (!info.isDir()) throw EExecAppError(QStringLiteral("No existe la carpeta ") + Quoted(folder));
  OpenUrl(info.absoluteFilePath());
}

void OpenTerminal() {
  QStringList candidates{QStringLiteral("x-terminal-emulator"), QStringLiteral("gnome-terminal"),
                         QStringLiteral("konsole"), QStringLiteral("xfce4-terminal"),
                         QStringLiteral("xterm")};
  const QString chosen = qEnvironmentVariable("TERMINAL");
  // $TERMINAL, when set, is tried before the fixed list.
  if (!chosen.isEmpty()) candidates.prepend(chosen);
  for (const QString& name : candidates) {
    const QString terminal = QStandardPaths::findExecutable(name);
    // The first name found on PATH is used. If it fails to start, RunProgram throws and the later
    // candidates are not tried.
    if (!terminal.isEmpty()) return RunProgram(terminal, {}, QDir::homePath());
  }
  throw EExecAppError(QStringLiteral("No se encontr\u00F3 ning\u00FAn terminal instalado"));
}

}  // namespace rz
