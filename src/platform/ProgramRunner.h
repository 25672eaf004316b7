#pragma once
// Starting programs and opening files, folders and shortcuts for the
// launcher. Programs get an argument list and never pass through a shell, so
// a name is started exactly as written, whatever characters it holds.
#include <QString>
#include <QStringList>

#include <stdexcept>

namespace rz {

// A file, folder or shortcut that could not be opened; the text says why, in
// Spanish, with the path.
class EExecAppError : public std::runtime_error {
 public:
  explicit EExecAppError(const QString& text)
      : std::runtime_error(text.toStdString()), text_(text) {}
  const QString& Text() const { return text_; }

 private:
  QString text_;
};

// Starts the program file with that working directory and does not wait for
// it. Throws EExecAppError with the reason when no process was created.
void RunProgram(const QString& program, const QStringList& arguments,
                const QString& workingDirectory);
// A favourite program entry: a program file started in its own folder, any
// other file, shortcut or folder opened by the desktop. Throws EExecAppError.
void StartProgramEntry(const QString& path);
// Opens a document, a shortcut (.desktop) or a folder with the desktop's
// default handler. Throws EExecAppError.
void ShellOpen(const QString& path);
// The desktop's file manager at that folder (the home folder when empty).
void OpenFileManager(const QString& folder);
// The user's terminal in the home folder.
void OpenTerminal();

}  // namespace rz
